/*
 * Builds rods from short texts, lets the widget templates draw them and checks the resulting
 * views: sorting orders, positions, visibility, timing and haptic cues. In the first fixture Play
 * puts a level into the container service and MakeRod then draws one of its rods, so Play has to
 * come first; move commands act on that same level and the drawn widgets react. Asynchronous work
 * and animations advance only when a test ticks, which lets the tests look at states halfway
 * through. A second fixture boots the whole game to see that it registers the templates by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/ColumnSort/Views/GlassView.h"
#include "Game/Minigames/ColumnSort/Views/RodHiddenItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodHintItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodItemView.h"
#include "Game/Minigames/ColumnSort/Views/VeilView.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"
#include "Game/Minigames/ColumnSortExt/MoveRodItemCommand.h"
#include "Game/Minigames/ColumnSortExt/RodItemConfig.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/ColumnSortExt/Widgets/BackgroundWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/CameraGameWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/ColumnSortExtWidgetTemplates.h"
#include "Game/Minigames/ColumnSortExt/Widgets/FrameWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/GlassWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/PlatformWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/VeilWidget.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/world/Camera.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodHiddenItemWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodHintItemWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemSpritesLoader.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodWidget.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/PrefabFactoryService/PrefabFactoryService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/world/SpriteRenderer.h"
#include "support/MetaSaveFixture.h"
#include "support/RecordingFeedback.h"

namespace parlor::columnsortext {
namespace {

// Rods as text, bottom slot first: a lower-case letter is an item of that kind, an upper-case
// one a hidden item of it, '.' an empty slot; "k:" in front veils the rod with kind k.
RodItemConfigReference WidgetKind(char letter) { return RodItemConfigReference(SerializableGuid(std::string(32, letter))); }

// The veil prefix is recognised by a colon in second place and takes up no slot: "b:aa.." becomes
// a cover of kind b over the four slots "aa..". In "aBc." the B is hidden but has the same kind as
// b, because the letter is lowered before the kind is made.
RodModel WidgetRod(std::string slots) {
    RodModel rod;
    if (slots.size() > 1 && slots[1] == ':') {
        rod.CoverModel = RodCoverModel(WidgetKind(slots[0]));
        slots = slots.substr(2);
    }
    for (char c : slots) {
        // An empty slot still adds a default entry, so the rod keeps its full number of slots.
        if (c == '.')
            rod.Items.emplace_back();
        else
            rod.Items.emplace_back(WidgetKind(static_cast<char>(std::tolower(c))), std::isupper(c) != 0);
    }
    return rod;
}

// The rods of a ColumnSortExt level, drawn by the game's templates on column sort's views.
class ColumnSortExtWidgetsTest : public test::MetaSaveTest {
public:
    // The services are added before SetUp boots the fixture. The fallback sprite lets kinds
    // without artwork load, and the haptics service records its effects in played so that tests
    // can count them.
    ColumnSortExtWidgetsTest() {
        AddService<PrefabFactoryService>();
        AddService<AssetReferenceService>().SetFallbackSprite("white");
        haptics = &AddService<test::RecordingHaptics>();
    }
    void SetUp() override {
        Boot();
        ColumnSortExtWidgetTemplates::Register(engine->Templates());
    }

    // Replaces any level from an earlier call. The fixture and the container service share the
    // same object, so changes made by commands are visible through level too.
    void Play(const std::vector<std::string>& rods) {
        ColumnSortExtLevelConfig config;
        for (const std::string& rod : rods) config.Rods.push_back(WidgetRod(rod));
        containers->DestroyContainer<ColumnSortExtModelContainer>();
        level = std::make_shared<ColumnSortExtModelContainer>(config, nullptr);
        containers->SetContainer(level);
    }

    // The rod with a piece for every slot that has one, once made.
    RodWidget* MakeRod(int index, float x = 0) {
        // Making the rod is asynchronous and gets three ticks to finish. If it has not finished by
        // then the result is null, so callers that go on to use the rod should check it first.
        auto& factory = Service<IPrefabFactoryService>();
        engine::Task<RodWidget*> made = RodWidget::InstantiateSetupAsync(
            {ColumnSortExtWidgetTemplates::Rod}, factory, {x, 0, 0}, nullptr, index, level->Rods[static_cast<size_t>(index)], 1.2f);
        Tick(3);
        RodWidget* rod = made.IsCompleted() ? made.Result() : nullptr;
        if (!rod) return nullptr;
        const RodModel& model = level->Rods[static_cast<size_t>(index)];
        // Pieces are made one by one from the bottom, with ticks in between so that one is done
        // before the next is asked for. The flag stored for a slot is false when it is empty or
        // its piece did not finish in time.
        for (int slot = 0; slot < model.Capacity(); ++slot) {
            engine::Task<bool> piece = rod->CreateItemsAtIndex(model, slot);
            Tick(3);
            created.push_back(piece.IsCompleted() && piece.Result());
        }
        return rod;
    }

    // Orders of a piece's renderers, front first then back, as "front/back".
    static std::string Orders(columnsort::RodItemViewBase& piece) {
        // The value -1000 remains when the piece has no layer on that side, which makes a missing
        // part stand out in the text.
        int front = -1000, back = -1000;
        for (const RendererOrderData& layer : piece.LayersData()) {
            if (!layer.Renderer) continue;
            // Taking a layer's own offset off its sorting order leaves the base order of the row.
            // A renderer at 503 with offset 3 gives front 500, and one at 98 with offset -2 gives
            // back 100. If several layers lie on one side, the last one decides.
            const int order = layer.Renderer->OrderInLayer() - layer.Order;
            (layer.Order >= 0 ? front : back) = order;
        }
        return std::to_string(front) + "/" + std::to_string(back);
    }

    std::shared_ptr<ColumnSortExtModelContainer> level;
    test::RecordingHaptics* haptics = nullptr;
    // One flag per slot in the order of creation. It is not cleared between rods, so a second
    // MakeRod appends its flags after those of the first.
    std::vector<bool> created;
};

TEST_F(ColumnSortExtWidgetsTest, ARodOfFourDrawsItsPiecesGlassAndVeilInTheirOrders) {
    Play({"aBc."});
    RodWidget* rod = MakeRod(0);
    ASSERT_NE(rod, nullptr);
    columnsort::RodView& view = *rod->View();
    EXPECT_EQ(created, (std::vector<bool>{true, true, true, false})) << "the empty slot has no piece";
    EXPECT_EQ(view.RodSortingOrder(), 500);
    ASSERT_EQ(view.ItemsCount(), 3);
    // Front parts from 500 up a row at a time, back parts from 100 up, each plus its offset.
    EXPECT_EQ(Orders(*view.Item(0)), "500/100");
    EXPECT_EQ(Orders(*view.Item(1)), "600/200");
    EXPECT_EQ(Orders(*view.Item(2)), "700/300");
    // The cast gives null for an ordinary piece, so it doubles as the check that slot 1 was drawn
    // as a box.
    auto* box = dynamic_cast<columnsort::RodHiddenItemView*>(view.Item(1));
    ASSERT_NE(box, nullptr) << "the hidden item is a box";
    ASSERT_NE(box->Item(), nullptr) << "holding its piece";
    EXPECT_FALSE(box->Item()->GetGameObject().ActiveSelf());
    // The piece inside already has the orders of its box while it is inactive, so it stands in the
    // right layer as soon as it is shown.
    EXPECT_EQ(Orders(*box->Item()), "600/200");
    // Row fronts go up in hundreds from 500, which would put a fourth row at 800. A base of 900
    // keeps glass and veil in front of the pieces of a full rod.
    for (const RendererOrderData& layer : view.glassView->LayersData())
        EXPECT_EQ(layer.Renderer->OrderInLayer(), 900 + layer.Order) << "glass";
    for (const RendererOrderData& layer : view.veilView->LayersData())
        EXPECT_EQ(layer.Renderer->OrderInLayer(), 900 + layer.Order) << "veil";
    EXPECT_FALSE(view.veilView->IsShown()) << "no cover";
    EXPECT_NE(view.HintItem(), nullptr);
    EXPECT_FALSE(view.HintItem()->GetGameObject().ActiveSelf());
    // Slot 2 sits two steps of 0.3 above the base of 0.13, at 0.73.
    EXPECT_NEAR(view.Item(2)->GetTransform().LocalPosition().y, 0.13f + 0.3f * 2, 1e-5f);
}

TEST_F(ColumnSortExtWidgetsTest, ACoveredRodShowsItsVeil) {
    Play({"b:aa..", "...."});
    EXPECT_TRUE(MakeRod(0)->View()->veilView->IsShown());
    EXPECT_FALSE(MakeRod(1, 2)->View()->veilView->IsShown());
}

TEST_F(ColumnSortExtWidgetsTest, EveryUnveilOpensTheBoxOfItsRodOnly) {
    // The two empty rods give each move its own free target, so the test does not depend on which
    // kinds may lie on each other. The last rod has a hidden item in slot 1 just like the first,
    // so a widget that compared the slot but not the rod would open the wrong box. The empty rods
    // exist in the model alone and are not drawn.
    Play({"aBCd", "....", "....", "aB.."});
    RodWidget* first = MakeRod(0);
    RodWidget* other = MakeRod(3, 6);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    auto* lower = dynamic_cast<columnsort::RodHiddenItemView*>(first->View()->Item(1));
    auto* upper = dynamic_cast<columnsort::RodHiddenItemView*>(first->View()->Item(2));
    auto* elsewhere = dynamic_cast<columnsort::RodHiddenItemView*>(other->View()->Item(1));
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(elsewhere, nullptr);

    // Moving d away unveils C; moving c away, in a chain of its own, unveils B.
    MoveRodItemCommandExtensions::GetMoveRodItemCommand(Commands(), 0, 1).Execute();
    EXPECT_TRUE(upper->IsRevealed());
    EXPECT_FALSE(lower->IsRevealed());
    MoveRodItemCommandExtensions::GetMoveRodItemCommand(Commands(), 0, 2).Execute();
    EXPECT_TRUE(lower->IsRevealed()) << "a later chain's unveil is heard too";
    EXPECT_FALSE(elsewhere->IsRevealed()) << "another rod's box stays closed";
    EXPECT_FALSE(haptics->played.empty()) << "the box opens with its cue";
}

TEST_F(ColumnSortExtWidgetsTest, ATapOnTheRodRaisesItsClick) {
    Play({"aa.."});
    RodWidget* rod = MakeRod(0);
    std::vector<int> clicked;
    engine::Connection connection = rod->OnClicked().Connect([&](RodWidget& tapped) { clicked.push_back(tapped.Index()); });
    engine::PointerEventData tap;
    // The event goes straight to the view, so the test needs no camera and no hit testing. The
    // widget passes the tap on with itself as argument, from which the handler reads the rod's
    // index.
    rod->View()->OnPointerDown(tap);
    EXPECT_EQ(clicked, (std::vector<int>{0}));
}

TEST_F(ColumnSortExtWidgetsTest, AKindsGlowColoursReachThePieceViewsAsRgba) {
    RodItemConfig kind;
    // The four channels are packed with the first in the highest byte: 0x11, 0x22, 0x33, 0x44
    // become 0x11223344. The second colour mixes 0xff and 0x00, so a lost or swapped channel would
    // show.
    kind.ActiveSpriteGlowColor = {0x11, 0x22, 0x33, 0x44};
    kind.ActiveSpriteOutlineGlowColor = {0xff, 0x00, 0x80, 0xff};
    engine::Task<columnsort::RodItemSprites> loading = RodItemSpritesLoader::LoadAsync(kind);
    Tick(3);
    ASSERT_TRUE(loading.IsCompleted());
    const columnsort::RodItemSprites sprites = loading.Result();
    EXPECT_EQ(sprites.activeSpriteGlowColor, 0x11223344u);
    EXPECT_EQ(sprites.activeSpriteOutlineGlowColor, 0xff0080ffu);
    EXPECT_EQ(sprites.front, "white") << "a kind without sprites draws the fallback";
}

// The rods run column sort's moves on ColumnSortExt pieces: a run lifted off a rod whose whole
// stack it is, flown onto another, lands with one cue and completes it.
TEST_F(ColumnSortExtWidgetsTest, ALiftedRunFliesOntoAnotherRodAndLandsWithOneCue) {
    Play({"aa..", "aa.."});
    RodWidget* from = MakeRod(0);
    RodWidget* to = MakeRod(1, 2);
    columnsort::RodView& source = *from->View();
    columnsort::RodView& target = *to->View();
    source.ConfigureShadow();
    target.ConfigureShadow();
    EXPECT_TRUE(source.IsShadowOn());
    // Cleared here and again before the flight, so that each check sees the cues of its own phase.
    haptics->played.clear();

    // Lifts the top two pieces, which are the whole stack here; the shadow goes off for that
    // reason. The call returns a duration, and the 30 ticks, half a second, let the lift play out.
    const float lifted = source.MoveItems(2, true);
    EXPECT_GT(lifted, 0);
    Tick(30);
    EXPECT_FALSE(source.IsShadowOn()) << "the whole stack is up";
    EXPECT_EQ(haptics->played, (std::vector<HapticEffect>{HapticEffect::GameItemSelected}));

    haptics->played.clear();
    // Taken before the loop empties the rod, so both pieces are given the same starting point.
    const engine::Vector3 oldFlyTo = source.FlyToPoint();
    float landing = 0;
    for (int index = 0; index < 2; ++index) {
        columnsort::RodItemViewBase* piece = nullptr;
        ASSERT_TRUE(source.TryRemoveTopItem(piece));
        // The last argument is true for the final piece of the run. Each call returns its own
        // landing time, and the largest one tells how long to wait for the whole run.
        landing = std::max(landing, target.AddTopItem(*piece, index, oldFlyTo, index == 1));
    }
    EXPECT_EQ(source.ItemsCount(), 0);
    EXPECT_EQ(target.ItemsCount(), 4);
    // Turns seconds into ticks at 60 per second, with five to spare: a landing after 0.5 seconds
    // means 35 ticks.
    Tick(static_cast<int>(landing * 60) + 5);
    const auto hits = std::count(haptics->played.begin(), haptics->played.end(), HapticEffect::GameItemHit);
    EXPECT_EQ(hits, 1) << "only the first landing piece";
    EXPECT_EQ(std::count(haptics->played.begin(), haptics->played.end(), HapticEffect::Complete), 1);
    for (int row = 0; row < 4; ++row)
        EXPECT_NEAR(target.Item(row)->GetTransform().LocalPosition().y, 0.13f + 0.3f * static_cast<float>(row), 1e-4f) << row;
}

TEST_F(ColumnSortExtWidgetsTest, ACompletedRodClosesItsGlassAndAnOpenedCoverLiftsItsVeil) {
    Play({"b:aaa."});
    RodWidget* rod = MakeRod(0);
    ASSERT_NE(rod->Glass(), nullptr);
    ASSERT_NE(rod->Veil(), nullptr);
    EXPECT_FALSE(rod->View()->glassView->IsShown());
    // The returned time covers the whole effect, here 0.1 + 14/60 + 1, about 1.33 seconds. The
    // glass itself appears as soon as the delay is over: it is still hidden right after the call
    // and shown after 8 ticks, about 0.13 seconds.
    const float closing = rod->Glass()->Enable(true, true, 0.1f);
    EXPECT_NEAR(closing, 0.1f + 14 / 60.0f + 1.0f, 1e-4f) << "the delay, the fade and squash, then its rest";
    EXPECT_FALSE(rod->View()->glassView->IsShown()) << "not before its delay";
    Tick(8);
    EXPECT_TRUE(rod->View()->glassView->IsShown());
    EXPECT_EQ(rod->Glass()->Enable(false, true, 0), 0) << "hiding is at once";
    EXPECT_FALSE(rod->View()->glassView->IsShown());

    EXPECT_TRUE(rod->View()->veilView->IsShown());
    // The veil counts as shown until its lift has ended. The two checks, after 70 and after 85
    // ticks, place that end between about 1.17 and 1.42 seconds.
    rod->Veil()->EnableVeil(false, true);
    Tick(70);
    EXPECT_TRUE(rod->View()->veilView->IsShown()) << "still lifting";
    Tick(15);
    EXPECT_FALSE(rod->View()->veilView->IsShown());
}

TEST_F(ColumnSortExtWidgetsTest, ThePlatformFrameCameraAndBackgroundFollowTheBoard) {
    engine::Scene& scene = engine->Scenes().ActiveScene();
    engine::GameObject* platformObject = engine->Templates().Instantiate(ColumnSortExtWidgetTemplates::Platform, nullptr);
    auto* platform = platformObject->GetComponent<PlatformWidget>();
    platform->InitAbstract(Context());
    platform->Setup(3);
    // Three rods of 339 and two margins of 60 make 1137, which at 336 to the unit is about 3.38.
    // The first rod's centre then lies at about -1.009, one rod width left of the middle, so the
    // second rod stands exactly at 0.
    EXPECT_NEAR(platform->SizeX(), (2 * 60 + 339 * 3) / 336.0f, 1e-4f);
    EXPECT_NEAR(platform->GetPositionForItem(1).x - platform->GetPositionForItem(0).x, 339 / 336.0f, 1e-4f);
    EXPECT_NEAR(platform->GetPositionForItem(0).x, (60 + 339 / 2.0f) / 336.0f - platform->SizeX() / 2, 1e-4f);
    EXPECT_NEAR(platform->GetPositionForItem(0).y, 0.12f, 1e-4f);

    engine::GameObject* frameObject = scene.CreateObject("Frame");
    // Creates a child of the frame with a sized renderer, standing in for the parts that
    // FrameWidget needs assigned before Setup.
    auto sprite = [&](const char* name, engine::Vector2 size) {
        auto* renderer = frameObject->CreateChild(name)->AddComponent<engine::SpriteRenderer>();
        renderer->SetSize(size);
        return renderer;
    };
    auto* frame = frameObject->AddComponent<FrameWidget>();
    frame->background = sprite("Background", {1, 1});
    frame->overlay = sprite("Overlay", {1, 1});
    frame->overlayBottom = sprite("OverlayBottom", {1, 0.5f});
    frame->InitAbstract(Context());
    // With a height of 10 the bottom edge is at -5. The bottom strip sits 0.2 above it at -4.8,
    // and the overlay starts one strip height of 0.5 higher, at -4.3. Its height of 9.3 then
    // reaches 5, half the height of the background.
    frame->Setup({6, 10}, {0, 1, 0});
    EXPECT_NEAR(frameObject->GetTransform().LocalPosition().y, 1, 1e-5f);
    EXPECT_NEAR(frame->background->Size().y, 10, 1e-5f);
    EXPECT_NEAR(frame->overlayBottom->GetTransform().LocalPosition().y, 0.2f - 5, 1e-5f);
    EXPECT_NEAR(frame->overlayBottom->Size().x, 5.9f, 1e-5f);
    EXPECT_NEAR(frame->overlay->GetTransform().LocalPosition().y, 0.5f + 0.2f - 5, 1e-5f);
    EXPECT_NEAR(frame->overlay->Size().y, 10 - 0.2f - 0.5f, 1e-5f);

    auto* camera = scene.CreateObject("BoardCamera")->AddComponent<engine::Camera>();
    camera->SetScreenSize({1080, 1920});
    auto* fit = camera->GetGameObject().AddComponent<CameraGameWidget>();
    fit->camera = camera;
    fit->InitAbstract(Context());
    struct Case {
        float width, minimum, size;
    };
    // The expected sizes fit a width of at least 7 plus 0.8, divided by twice the aspect ratio
    // 1080/1920, which is 1.125. Width 5 gives 7.8/1.125, about 6.93, and width 10 gives 9.6. In
    // the last case the minimum of 8 is larger than 6.93 and wins, while a minimum of -1 has no
    // effect.
    for (const Case& c : {Case{5, -1, 7.8f / 1.125f}, Case{10, -1, 10.8f / 1.125f}, Case{5, 8, 8}}) {
        fit->minCameraSize = c.minimum;
        fit->Setup(c.width);
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4f) << c.width;
        EXPECT_NEAR(fit->CameraSize(), c.size, 1e-4f);
    }

    CameraManager cameras(*camera, 7, 0.8f, -1);
    cameras.Prepare(5);
    // Registered before the background is set up, since the expected scale and position come from
    // this manager's camera size and aspect ratio.
    ServiceLocator::Global().Register<CameraManager>(cameras);
    auto* backgroundRenderer = scene.CreateObject("Background")->AddComponent<engine::SpriteRenderer>();
    backgroundRenderer->SetSize({2, 4});
    auto* background = backgroundRenderer->GetGameObject().AddComponent<BackgroundWidget>();
    background->InitAbstract(Context());
    background->Setup(backgroundRenderer);
    const float s = cameras.CameraSize();
    // The visible width is twice the camera size times the aspect ratio. The sprite has to be a
    // tenth wider than that, and the division by 2 is by its own width.
    EXPECT_NEAR(backgroundRenderer->GetTransform().LocalScale().x, 2 * s * cameras.CameraAspectRatio() * 1.1f / 2, 1e-4f);
    EXPECT_NEAR(backgroundRenderer->GetTransform().Position().y, s, 1e-4f) << "a phone";
    // The manager is a local object, so its entry is taken out of the global locator before the
    // test ends.
    ServiceLocator::Global().Unregister<CameraManager>();
}

}  // namespace
}  // namespace parlor::columnsortext

#include "support/BootSceneFixture.h"

namespace parlor::columnsortext {
namespace {

// Uses the booted game because the fixture above registers the templates itself and so could not
// show that the game does.
class ColumnSortExtWidgetsBootTest : public test::BootSceneTest {};

TEST_F(ColumnSortExtWidgetsBootTest, TheRunningGameBuildsTheRodPieceAndPlatformTemplates) {
    Build();
    Tick();
    // Pairs each template key with a test for its widget and its view on the same object. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers.
    const struct {
        const char* key;
        bool (*has)(const engine::GameObject&);
    } templates[] = {
        {ColumnSortExtWidgetTemplates::Rod,
         [](const engine::GameObject& o) { return o.GetComponent<RodWidget>() && o.GetComponent<columnsort::RodView>(); }},
        {ColumnSortExtWidgetTemplates::Item,
         [](const engine::GameObject& o) { return o.GetComponent<RodItemWidget>() && o.GetComponent<columnsort::RodItemView>(); }},
        {ColumnSortExtWidgetTemplates::HiddenItem,
         [](const engine::GameObject& o) {
             return o.GetComponent<RodHiddenItemWidget>() && o.GetComponent<columnsort::RodHiddenItemView>();
         }},
        {ColumnSortExtWidgetTemplates::Platform,
         [](const engine::GameObject& o) {
             return o.GetComponent<PlatformWidget>() && o.GetComponent<columnsort::PlatformView>();
         }},
        {ColumnSortExtWidgetTemplates::HintItem,
         [](const engine::GameObject& o) {
             return o.GetComponent<RodHintItemWidget>() && o.GetComponent<columnsort::RodHintItemView>();
         }},
    };
    for (const auto& t : templates) {
        SCOPED_TRACE(t.key);
        // Fatal, so that a missing key ends the test before anything is instantiated from it; the
        // trace names the key.
        ASSERT_TRUE(engine->Templates().Has(t.key));
        engine::GameObject* object = engine->Templates().Instantiate(t.key, root);
        EXPECT_TRUE(t.has(*object));
        // Destroyed at once, so the objects do not pile up under root from one template to the
        // next.
        engine->DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace parlor::columnsortext
