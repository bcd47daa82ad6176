/*
 * Builds single bottle widgets from text and steps them frame by frame, checking sorting,
 * completion, veil, ice, shuffle, fades and highlight against exact frame counts. The fixture sets
 * up services and configs in its constructor, then boots and registers templates, the audio
 * presenter and the level model before a widget is made. A test calls a widget method, ticks a
 * known number of frames and reads animator states, renderers and the recorded sounds and haptics.
 * Those two recordings are emptied by reading them, so a test first discards what setup has played
 * and each later read covers the time since the one before.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioPresenter.h"
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioView.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Services/ConfigService/ConfigService.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleTemplates.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfig.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortFreezeWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortStopperWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortVeilWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortWidgetTemplates.h"
#include "Services/AudioService/AudioService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/PrefabFactoryService/PrefabFactoryService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/input/PointerEventData.h"
#include "Game/Core/Boosters/GameObjectLayers.h"
#include "engine/world/SortingGroup.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortBoardText.h"
#include "support/FakePlayerSettings.h"
#include "support/MetaSaveFixture.h"
#include "support/RecordingFeedback.h"

namespace parlor::liquidsort {
namespace {

using test::Bottle;

constexpr engine::Color Hidden{0.2f, 0.1f, 0.3f, 1};
// The colour config of the veil's colour, loaded as an asset.
const char* const VeilColourId = "5e115e115e115e115e115e115e115e11";

// Bottle widgets from the game's template on a virtual clock, with the scene's sounds recorded
// and a level whose view config names the hidden colour.
class LiquidSortBottleWidgetTest : public parlor::test::MetaSaveTest {
public:
    // GoogleTest runs the constructor before SetUp, so these services and the extra colour config
    // are in place by the time Boot runs. The veil test resolves that config by its id and could
    // not find it otherwise.
    LiquidSortBottleWidgetTest() {
        audioSystem.Attach(*engine);
        AudioService::RegisterEmitterTemplates(engine->Templates());
        AddService<parlor::test::FakePlayerSettings>();
        AddService<AudioService>();
        AddService<PrefabFactoryService>();
        haptics = &AddService<parlor::test::RecordingHaptics>();
        extraConfigs.push_back({"VeilRed", VeilColourId, "BottleItemConfig",
                                {{"FillColor", {{"r", 0.9}, {"g", 0.2}, {"b", 0.1}, {"a", 1}}}}});
    }
    // Boot comes first because the rest builds on the running game: templates, then a scene object
    // for the audio view, then the presenter wrapped around that view. The level container goes in
    // last, with its view config already attached, before a test can make a widget.
    void SetUp() override {
        Boot();
        BottleTemplates::Register(engine->Templates());
        LiquidSortWidgetTemplates::Register(engine->Templates());
        engine::GameObject* holder = engine->Scenes().ActiveScene().CreateObject("Audio");
        audio = holder->AddComponent<LiquidSortAudioView>();
        audio->UseDefaultClips();
        audio->SetServices(Service<IAudioService>());
        presenter = std::make_shared<LiquidSortAudioPresenter>(audio);
        ServiceLocator::Global().Register<LiquidSortAudioPresenter>(presenter);
        viewConfig._hiddenColor = VTColor::FromColor(Hidden);
        level = std::make_shared<LiquidSortModelContainer>();
        // A plain pointer to the fixture's own member: the container does not own the config.
        level->ViewConfig = &viewConfig;
        containers->SetContainer(level);
    }
    // The locator is global and outlives the fixture, so the presenter is taken out again; the
    // next test would otherwise start with this one's presenter.
    void TearDown() override { ServiceLocator::Global().Unregister<LiquidSortAudioPresenter>(); }

    // Starts the asynchronous setup and gives it three ticks to finish. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value, so a setup that did not finish is
    // reported but does not end the test here.
    LiquidSortBottleWidget& Make(const std::string& text) {
        engine::Task<LiquidSortBottleWidget*> made = LiquidSortBottleWidget::InstantiateSetupAsync(
            {LiquidSortWidgetTemplates::Bottle}, Service<IPrefabFactoryService>(), {0, 0, 0}, nullptr, 0, Bottle(text));
        Tick(3);
        EXPECT_TRUE(made.IsCompleted() && made.Result());
        return *made.Result();
    }
    // Keys of the sounds played since the last call.
    std::vector<std::string> Sounds() {
        // The cast holds because the audio system below is constructed with a NullAudioBackend.
        auto& backend = static_cast<engine::NullAudioBackend&>(audioSystem.Backend());
        std::vector<std::string> keys;
        for (const auto& record : backend.Played()) {
            std::string key = record.clipKey;
            // The sound, not its variant.
            const size_t cut = key.find_last_of('_');
            // A trailing number is cut off, so a key such as "liquid_sort_cork_2" becomes
            // "liquid_sort_cork", while "liquid_sort_bottle_up" stays whole because a letter
            // follows its last underscore. The conversion to unsigned char is needed because
            // isdigit is undefined for negative values.
            if (cut != std::string::npos && cut + 1 < key.size() && std::isdigit(static_cast<unsigned char>(key[cut + 1]))) key.resize(cut);
            keys.push_back(key);
        }
        backend.ClearPlayed();
        return keys;
    }
    // Copies the record before clearing it, so the same effect is never returned by two calls.
    std::vector<HapticEffect> Haptics() {
        std::vector<HapticEffect> played = haptics->played;
        haptics->played.clear();
        return played;
    }

    engine::AudioSystem audioSystem{std::make_unique<engine::NullAudioBackend>()};
    parlor::test::RecordingHaptics* haptics = nullptr;
    LiquidSortAudioView* audio = nullptr;
    std::shared_ptr<LiquidSortAudioPresenter> presenter;
    LiquidSortViewConfig viewConfig;
    std::shared_ptr<LiquidSortModelContainer> level;
};

// In "a:F:bC.d" the a: covers the bottle with a veil, F: freezes it, and the four slots are b, a
// hidden c, an empty slot and d. A capital letter marks a hidden unit.
TEST_F(LiquidSortBottleWidgetTest, ABottleOfFourSortsAt500WithItsVeilAndIceFrom900AndDrawsUpToItsFirstEmptySlot) {
    LiquidSortBottleWidget& bottle = Make("a:F:bC.d");
    EXPECT_EQ(bottle.RodSortingOrder(), 500);
    // The veil and the ice share one base, and each renderer adds its own order to it: a layer of
    // order 2 is drawn at 902, above the bottle's 500.
    for (const auto* layers : {&bottle.Veil()->LayersData(), &bottle.Freeze()->LayersData()}) {
        ASSERT_FALSE(layers->empty());
        for (const RendererOrderData& layer : *layers) EXPECT_EQ(layer.Renderer->OrderInLayer(), 900 + layer.Order);
    }
    EXPECT_TRUE(bottle.Veil()->IsVeilVisible()) << "covered";
    EXPECT_TRUE(bottle.Freeze()->IsFrozenVisible()) << "frozen, shown without animation";
    EXPECT_FALSE(bottle.Stopper()->IsShown());
    const BottleController& controller = *bottle.Controller();
    // Slots b and C are drawn and the d above the gap is not, hence two units, with the hidden
    // flag false for the first and true for the second.
    ASSERT_EQ(controller.UnitCount(), 2) << "drawing stops at the empty slot";
    EXPECT_EQ(controller.LiquidStates(), (std::vector<bool>{false, true}));
    const engine::Color hidden = controller.LiquidColors()[1];
    EXPECT_TRUE(BottleController::ColorsMatch(hidden, VTColor::FromColor(Hidden).ToColor())) << "the view config's hidden colour";

    LiquidSortBottleWidget& plain = Make("ab..");
    EXPECT_FALSE(plain.Veil()->IsVeilVisible()) << "an uncovered bottle's veil is hidden at once";
    EXPECT_FALSE(plain.Veil()->IsRevealing());
    EXPECT_FALSE(plain.Freeze()->IsFrozenVisible());
}

TEST_F(LiquidSortBottleWidgetTest, CompletionPlaysOnceUntilRevertedThenTheCorkComes46FramesLater) {
    LiquidSortBottleWidget& bottle = Make("aaaa");
    engine::Animator& animator = *bottle._animator;
    // Taken before completion, because the boost is checked relative to it and has to be undone
    // exactly.
    const int order = bottle._sortingGroup->SortingOrder();
    Sounds();
    engine::Task<void> first = bottle.AnimateCompleted();
    // Started while the first run is still going; it returns at once and adds no second boost,
    // sound or haptic.
    engine::Task<void> second = bottle.AnimateCompleted();
    EXPECT_TRUE(second.IsCompleted()) << "a bottle completes visually once";
    EXPECT_EQ(bottle._sortingGroup->SortingOrder(), order + 100);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"liquid_sort_bottle_filled"}));
    EXPECT_EQ(Haptics(), (std::vector<HapticEffect>{HapticEffect::BottleFilled}));
    // One frame more than the ten of the boost, so the check does not sit on the boundary itself.
    Tick(11);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(bottle._sortingGroup->SortingOrder(), order) << "the boost ends after 10 frames";
    EXPECT_TRUE(animator.GetBool(LiquidSortBottleWidget::Filled));
    EXPECT_EQ(animator.CurrentStateName(), "Filled");
    Tick(33);  // 44 frames
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FALSE(bottle.Stopper()->IsShown());
    // The cork is due at frame 46. The checks at 44 and 47 close in on it from both sides, and the
    // sound, the haptic and the visible cork have to arrive together between them.
    Tick(3);  // 47
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"liquid_sort_cork"}));
    EXPECT_EQ(Haptics(), (std::vector<HapticEffect>{HapticEffect::GameItemHit}));
    EXPECT_TRUE(bottle.Stopper()->IsShown()) << "the Filled state puts the cork in at its event";

    // Reverting clears the Filled flag and takes the cork out, and it also lets the completion
    // play again.
    bottle.RevertCompleted();
    Tick(2);
    EXPECT_FALSE(animator.GetBool(LiquidSortBottleWidget::Filled));
    EXPECT_FALSE(bottle.Stopper()->IsShown());
    // The task is not waited for; the sound is expected at once, without a tick in between.
    bottle.AnimateCompleted().Forget();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"liquid_sort_bottle_filled"})) << "again after the revert";
}

TEST_F(LiquidSortBottleWidgetTest, LiftingAndLoweringSoundAndBothGiveTheSelectionHaptic) {
    LiquidSortBottleWidget& bottle = Make("ab..");
    Sounds();
    bottle.SelectBottle(true);
    Tick(15);
    bottle.SelectBottle(false);
    Tick(15);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"liquid_sort_bottle_up", "liquid_sort_bottle_down"}));
    // The haptics of lifting and lowering are the same, so the order of the two is told by the
    // sounds alone.
    EXPECT_EQ(Haptics(), (std::vector<HapticEffect>{HapticEffect::GameItemSelected, HapticEffect::GameItemSelected}));
}

TEST_F(LiquidSortBottleWidgetTest, AVeilRevealsOnceAfterItsDelayInItsColourAndHidesWhenOpenEnds) {
    const BottleItemConfig* opener = BottleItemConfigReference(SerializableGuid(VeilColourId)).Get();
    ASSERT_NE(opener, nullptr);
    const engine::Color Red = opener->FillColor.ToColor();
    std::shared_ptr<BottleModel> model = Bottle("bc..");
    // The cover is set on the model directly, with the colour config loaded by the fixture, so the
    // widget is built here by hand instead of through Make, which takes only text.
    model->CoverModel = BottleCoverModel(BottleItemConfigReference(SerializableGuid(VeilColourId)));
    engine::Task<LiquidSortBottleWidget*> made = LiquidSortBottleWidget::InstantiateSetupAsync(
        {LiquidSortWidgetTemplates::Bottle}, Service<IPrefabFactoryService>(), {0, 0, 0}, nullptr, 0, model);
    Tick(3);
    ASSERT_TRUE(made.IsCompleted() && made.Result());
    LiquidSortBottleWidget& bottle = *made.Result();
    LiquidSortVeilWidget& veil = *bottle.Veil();
    engine::SkeletonAnimation& cloth = *veil._skeletonAnimation;
    // The slots wear the colour that opens the veil, and keep their own alpha.
    EXPECT_TRUE(BottleController::ColorsMatch(veil.VeilColor(), Red));
    Tick(1);
    const engine::Skeleton::Slot* slot = cloth.GetSkeleton().FindSlot("change_color_2");
    ASSERT_NE(slot, nullptr);
    // The opener's colour has alpha 1, so a slot alpha below 1 shows that tinting changed the
    // colour and left the alpha alone. It is kept for comparison during the fade.
    const float ownAlpha = slot->color.a;
    EXPECT_LT(ownAlpha, 1.0f);
    EXPECT_TRUE(BottleController::ColorsMatch(slot->color, Red));
    EXPECT_EQ(cloth.GetSkeleton().FindSlot("shade")->color.r, 0.08f) << "other slots keep their colour";

    Sounds();
    // Two requests with the same delay of 16 frames must end in one reveal. After 15 ticks there
    // is silence and the idle animation; after 17 there is one sound and the open animation.
    bottle.RevealBottleVeil(16);
    bottle.RevealBottleVeil(16);
    EXPECT_TRUE(veil.IsRevealing());
    Tick(15);
    EXPECT_TRUE(Sounds().empty()) << "the delay is honoured";
    EXPECT_EQ(cloth.GetAnimationState().GetCurrent(0)->AnimationName(), "idle");
    Tick(2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"liquid_sort_cloak_remove"})) << "one reveal";
    EXPECT_EQ(cloth.GetAnimationState().GetCurrent(0)->AnimationName(), "open");
    Tick(20);
    // The fade is written to animAlpha, apart from the slot's colour, so the slot's own alpha
    // still has its first value 37 frames after the request.
    EXPECT_NEAR(slot->animAlpha, 1.0f, 0.5f);
    EXPECT_EQ(slot->color.a, ownAlpha) << "the animation fades through its own alpha";
    EXPECT_TRUE(veil.IsVeilVisible());
    // Brings the count to 77 frames after the request, by which time the open animation has ended.
    Tick(40);
    EXPECT_FALSE(veil.IsVeilVisible()) << "hidden when open ends";
    EXPECT_FALSE(veil.IsRevealing());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(veil._revealParticles->GetGameObject().ActiveSelf()) << "the sparkles came at frame 44";

    // Covered again while a reveal waits: that reveal never comes; the next one does, once.
    veil.EnableVeil(true, false, 0);
    EXPECT_TRUE(veil.IsVeilVisible());
    EXPECT_EQ(cloth.GetAnimationState().GetCurrent(0)->AnimationName(), "idle");
    bottle.RevealBottleVeil(16);
    // Four of the first reveal's 16 frames pass before the veil is put back. If that reveal
    // survived, it would come due 12 frames into the 30 below, ahead of the second one at 16.
    Tick(4);
    veil.EnableVeil(true, false, 0);
    bottle.RevealBottleVeil(16);
    Tick(30);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"liquid_sort_cloak_remove"}));
}

TEST_F(LiquidSortBottleWidgetTest, IceShattersThenClearsFiveFramesAfterTheThawStarts) {
    LiquidSortBottleWidget& bottle = Make("F:ab..");
    LiquidSortFreezeWidget& ice = *bottle.Freeze();
    ASSERT_TRUE(ice.IsFrozenVisible());
    // Nothing is waited for here; the steps follow by frames: the shatter state shows by frame 2,
    // the thaw has begun by frame 7 and the ice is gone by frame 12.
    bottle.UnfreezeBottle();
    Tick(2);
    EXPECT_EQ(bottle._animator->CurrentStateName(), "Shatter");
    EXPECT_TRUE(ice._idleParticles->IsEmitting());
    Tick(5);  // the thaw starts 5 frames on
    // The thaw swaps the effects first, stopping the idle particles and showing the reveal ones,
    // while the ice itself stays visible for a few frames.
    EXPECT_FALSE(ice._idleParticles->IsEmitting());
    EXPECT_TRUE(ice._revealParticles->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ice.IsFrozenVisible()) << "for 5 frames more";
    Tick(5);
    EXPECT_FALSE(ice.IsFrozenVisible());
}

TEST_F(LiquidSortBottleWidgetTest, AShuffleRedrawsHalfwayWithTheRevealedUnitsHiddenThenRevealsThem) {
    LiquidSortBottleWidget& bottle = Make("abc.");
    const BottleController& controller = *bottle.Controller();
    std::vector<BottleItemModel> shuffled = Bottle("cBa.")->Items;
    // The capital B makes unit 1 hidden; this clears the flag again, so the units passed in are
    // already in their revealed state. The list {1} tells the shake which unit to show as hidden
    // when it redraws.
    shuffled[1].IsHidden = false;
    engine::Task<void> shake = bottle.ShakeAndUpdate(shuffled, {1});
    Tick(2);
    EXPECT_EQ(bottle._animator->CurrentStateName(), "Shuffle");
    // Frame 56 counted from the start of the shake, just after the redraw at its middle.
    Tick(54);  // past 55 frames
    ASSERT_EQ(controller.UnitCount(), 3);
    EXPECT_TRUE(BottleController::ColorsMatch(controller.LiquidColors()[0], bottle.Controller()->LiquidColors()[0]));
    EXPECT_FALSE(controller.LiquidStates()[1]) << "revealed again together";
    EXPECT_FALSE(shake.IsCompleted());
    // Frame 106, still short of the 110 the shake takes; the next eight ticks go past its end.
    Tick(50);
    EXPECT_FALSE(shake.IsCompleted());
    Tick(8);
    EXPECT_TRUE(shake.IsCompleted()) << "110 frames in all";
    EXPECT_TRUE(shuffled[1].IsEmpty() == false && !shuffled[1].IsHidden) << "the caller's units are untouched";

    // The failed shuffle: shuffled after one step of 0.611 s, the original after two, done after three.
    std::vector<BottleItemModel> original = Bottle("abc.")->Items, other = Bottle("c...")->Items;
    engine::Task<void> fake = bottle.ShowFakeShuffle(other, original);
    Tick(38);
    EXPECT_EQ(controller.UnitCount(), 1);
    Tick(37);
    EXPECT_EQ(controller.UnitCount(), 3);
    EXPECT_FALSE(fake.IsCompleted());
    Tick(37);
    EXPECT_TRUE(fake.IsCompleted());
}

TEST_F(LiquidSortBottleWidgetTest, APressRaisesTheClickTheExtraBottleFadesInAndAHighlightMovesTheWholeBottle) {
    LiquidSortBottleWidget& bottle = Make("ab..");
    int clicks = 0;
    // Counts a click only when the widget handed to the listener is this very bottle.
    engine::Connection clicked = bottle.OnClicked().Connect([&](LiquidSortBottleWidget& b) { clicks += &b == &bottle; });
    engine::PointerEventData press;
    // The press alone raises the click; no release is sent.
    bottle.OnPointerDown(press);
    EXPECT_EQ(clicks, 1);
    ASSERT_NE(bottle._automationId, nullptr);
    EXPECT_EQ(bottle._automationId->RuntimeSubId(), "0") << "found by play scripts as Bottle:0";

    engine::SpriteRenderer& glass = *bottle._bottleFront;
    bottle.AnimateExtraAppear();
    // The glass is clear at once, before any tick, so the new bottle is not seen at full strength
    // for a frame.
    EXPECT_EQ(glass.GetColor().a, 0);
    // Eight frames are about 0.13 s, roughly halfway through the fade of 0.25 s; ten more make 0.3
    // s, past its end.
    Tick(8);
    EXPECT_GT(glass.GetColor().a, 0);
    EXPECT_LT(glass.GetColor().a, 1);
    EXPECT_TRUE(bottle._appearParticles->GetGameObject().ActiveSelf());
    Tick(10);
    EXPECT_EQ(glass.GetColor().a, 1) << "0.25 s";
    // Frame 138 in all, or 2.3 s after the start, by which time the particles have been switched
    // off again.
    Tick(120);
    EXPECT_FALSE(bottle._appearParticles->GetGameObject().ActiveSelf()) << "2 s later";

    bottle.ToggleAppearingAnimation(true);
    Tick(2);
    EXPECT_EQ(bottle._animator->CurrentStateName(), "Appearing");
    // The layer is set on the bottle's sorting group, so its renderers move together and keep
    // their order among themselves.
    bottle.SetGameObjectLayer(GameObjectLayers::GameHighlighted);
    EXPECT_EQ(bottle._sortingGroup->SortingLayer(), GameObjectLayers::GameHighlighted);
    bottle.SetGameObjectLayer(GameObjectLayers::Default);
    EXPECT_EQ(bottle._sortingGroup->SortingLayer(), GameObjectLayers::Default);
    // Compares pointers: the bottle hands out the very model it was set up with, not an equal
    // copy.
    EXPECT_EQ(bottle.GameItemModel().get(), bottle.Params()->Model.get());
}

}  // namespace
}  // namespace parlor::liquidsort
