/*
 * Follows the freeze booster's overlay from the button's tap position to the frozen countdown, and
 * back again when the booster finishes. The fixture lays out a HUD with a timer, a button and an
 * effects layer, and registers the overlay as a template that the layer creates by name. Shown
 * applies the booster through the HUD and returns the running effect; from there the tests advance
 * frames and watch the emitter, the animator, the haptics and the timer. WithHud must come before
 * Shown, because an effect without a timer or a button skips itself.
 */
#include "Game/Core/Boosters/FreezeBoosterUiEffectWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Modules/Booster/BoosterConfig.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Hud/CtcTimerWidget.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "support/GlobalContextFixture.h"
#include "support/RecordingFeedback.h"

namespace parlor {
namespace {

// An empty component that serves as the template argument, so the effect can be tested without a
// real game board.
class FreezeTestBoardWidget final : public engine::Component {};
using FreezeEffect = FreezeBoosterUiEffectWidget<FreezeTestBoardWidget>;
constexpr const char* FreezeTemplate = "Test/FreezeEffect";

// The HUD of a timed level: a countdown at the top, the freeze booster's button at the bottom and
// the booster overlays over the screen.
class FreezeBoosterUiEffectWidgetTest : public test::FrameworkServicesTest {
public:
    void SetUp() override {
        haptics = &AddService<test::RecordingHaptics>();
        Boot();
        ServiceLocator::Global().Register<GameMenuScreenPresenter>(hud);
        freeze.SetName("Booster_TimeFreeze");
        freeze.SetGuid(SerializableGuid("0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f"));
        // Registers the template under the same name that AddEffect receives below; the two must
        // match for the effect to be created.
        FreezeEffect::RegisterTemplate(engine->Templates(), FreezeTemplate);

        engine::Scene& scene = engine->Scenes().ActiveScene();
        engine::GameObject* screen = scene.CreateObject("Hud");
        screen->EnsureRectTransform()->SetSizeDelta({1080, 1920});
        timer = screen->CreateChild("Countdown")->AddComponent<CtcTimerWidget>();
        // The timer lies at y 800 and the button at y -850, so flakes have a long way to fly and
        // the tests can look at the frames before the first one arrives.
        timer->GetGameObject().EnsureRectTransform()->SetAnchoredPosition({0, 800});
        button = screen->CreateChild("FreezeButton")->AddComponent<BoosterButtonWidget>();
        button->GetGameObject().EnsureRectTransform()->SetAnchoredPosition({300, -850});
        button->Setup(MiniGameType::CaptureCat, &freeze);
        effects = screen->CreateChild("BoosterEffects")->AddComponent<BoosterUiEffectsWidget>();
        effects->GetGameObject().EnsureRectTransform()->StretchToParent();
        effects->InitAbstract(Context());
        effects->Setup();
        effects->AddEffect(freeze, {FreezeTemplate});
        hud.SetBoosterEffects(effects);
    }

    // Only adds parts and removes none. A test that wants a HUD without one of them after an
    // earlier call must clear it first, as the skip test does.
    void WithHud(bool withTimer, bool withButton) {
        if (withTimer) hud.SetTimerWidget(timer);
        if (withButton) hud.AddBoosterButton(*button);
    }
    // The effect is looked up right after the apply, with no frame in between. The result is null
    // if no effect runs for the booster or if it is of another type, so check it before use.
    FreezeEffect* Shown() {
        hud.ApplyBooster(freeze, freezeResult, false).Forget();
        return dynamic_cast<FreezeEffect*>(effects->RunningEffect(freeze));
    }
    engine::Animator& FrozenLook(FreezeEffect& effect) {
        // The argument true includes inactive objects. It is needed because the frozen look stays
        // inactive until the first flake arrives.
        return *effect.GetGameObject().GetComponentInChildren<engine::Animator>(true);
    }
    // Ticks before it tests, so the smallest result is 1 even if the condition already held. It
    // returns -1 when the limit runs out, which callers have to check.
    int FramesUntil(const std::function<bool()>& condition, int limit = 300) {
        for (int frame = 1; frame <= limit; ++frame) {
            Tick();
            if (condition()) return frame;
        }
        return -1;
    }

    GameMenuScreenPresenter hud;
    BoosterConfig freeze;
    VTCommand<>::Result freezeResult;
    test::RecordingHaptics* haptics = nullptr;
    CtcTimerWidget* timer = nullptr;
    BoosterButtonWidget* button = nullptr;
    BoosterUiEffectsWidget* effects = nullptr;
};

TEST_F(FreezeBoosterUiEffectWidgetTest, TheFrozenLookStartsWhenTheFirstFlakeReachesTheTimer) {
    WithHud(true, true);
    FreezeEffect* effect = Shown();
    ASSERT_NE(effect, nullptr);
    ASSERT_FALSE(effect->IsSkipped());
    engine::Animator& look = FrozenLook(*effect);
    auto* lines = effect->GetGameObject().GetComponentsInChildren<engine::UiParticleEmitter>(true).back();
    EXPECT_EQ(lines->attractorTarget.Get(), &timer->GetGameObject().GetTransform()) << "the snow flies to the timer";
    EXPECT_EQ(lines->GetGameObject().Parent()->GetTransform().Position(), button->GetGameObject().GetTransform().Position())
        << "and bursts from the booster's button";

    EXPECT_FALSE(look.GetGameObject().ActiveSelf());
    EXPECT_FALSE(timer->IsFrozenLook());
    const int arrived = FramesUntil([&] { return look.GetGameObject().ActiveSelf(); });
    // This also catches a timeout, since -1 is not greater than 30.
    ASSERT_GT(arrived, 30) << "not when the effect is shown: when the first flake has flown";
    EXPECT_GE(lines->Simulation().FinishedCount(), 1);
    // Activation and freezing take two frames. In the first the object becomes active with its
    // parameter still false; in the next the parameter, the haptic and the timer's look change
    // together.
    EXPECT_FALSE(look.GetBool(FreezeEffect::IsActiveParameter)) << "the animator is active a frame before it is set";
    EXPECT_TRUE(haptics->played.empty());
    EXPECT_FALSE(timer->IsFrozenLook());

    Tick();
    EXPECT_TRUE(look.GetBool(FreezeEffect::IsActiveParameter));
    EXPECT_EQ(haptics->played, (std::vector<HapticEffect>{HapticEffect::FreezeBoosterActivated}));
    EXPECT_TRUE(timer->IsFrozenLook());
    EXPECT_TRUE(effect->IsEffectApplied());
    Tick(60);
    EXPECT_EQ(haptics->played.size(), 1u) << "later flakes change nothing";
}

TEST_F(FreezeBoosterUiEffectWidgetTest, FinishingTheBoosterThawsTheTimerAtOnceAndRemovesTheEffect) {
    WithHud(true, true);
    FreezeEffect* effect = Shown();
    ASSERT_NE(FramesUntil([&] { return timer->IsFrozenLook(); }), -1);
    // A Ref is taken while the effect still exists, because the raw effect pointer must not be
    // used after the ticks below remove the object.
    engine::Ref<engine::GameObject> object(&effect->GetGameObject());

    engine::Task<void> hidden = hud.FinishBooster(freeze, false);
    EXPECT_FALSE(timer->IsFrozenLook()) << "the thaw starts at once";
    // Reading through effect is still valid here: no frame has passed, so the overlay exists
    // although the effects layer no longer lists it as running.
    EXPECT_FALSE(FrozenLook(*effect).GetBool(FreezeEffect::IsActiveParameter));
    EXPECT_EQ(effects->RunningEffect(freeze), nullptr);
    Tick(2);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_EQ(object.Get(), nullptr) << "the overlay is gone";
}

TEST_F(FreezeBoosterUiEffectWidgetTest, AFinishBeforeTheFirstFlakeArrivesNeverFreezesTheLook) {
    WithHud(true, true);
    engine::Ref<engine::GameObject> object(&Shown()->GetGameObject());
    // Five frames are well short of the more than 30 that the first flake needs in the test above,
    // so the finish comes while the snow is in flight. The 120 frames after it leave time for a
    // late arrival to show.
    Tick(5);
    hud.FinishBooster(freeze, false).Forget();
    Tick(120);
    
    EXPECT_FALSE(timer->IsFrozenLook());
    EXPECT_TRUE(haptics->played.empty());
}

// Without a countdown there is nothing to fly to, without the button nowhere to start from:
// the overlay shows nothing, says why, and goes when the booster finishes.
TEST_F(FreezeBoosterUiEffectWidgetTest, WithoutAHudTimerOrAButtonTheEffectSkipsItself) {
    struct Case {
        const char* name;
        bool withTimer;
        bool withButton;
        const char* says;
    };
    const Case cases[] = {{"no timer", false, true, "No HUD timer"}, {"no button", true, false, "No HUD button"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The HUD is shared by both cases, so the parts of the previous one are removed before the
        // next set is added.
        hud.SetTimerWidget(nullptr);
        hud.ClearBoosterButtons();
        WithHud(c.withTimer, c.withButton);
        // Without this, the message of the first case could still be in the console when the
        // second is checked.
        console.Clear();
        FreezeEffect* effect = Shown();
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->IsSkipped());
        EXPECT_TRUE(console.Contains(c.says));
        EXPECT_FALSE(effect->GetGameObject().GetComponentInChildren<engine::UiParticleEmitter>(true)->IsEmitting());
        Tick(120);
        EXPECT_TRUE(haptics->played.empty());
        EXPECT_FALSE(timer->IsFrozenLook());
        engine::Ref<engine::GameObject> object(&effect->GetGameObject());
        hud.FinishBooster(freeze, false).Forget();
        Tick(2);
        EXPECT_EQ(object.Get(), nullptr);
    }
}

}  // namespace
}  // namespace parlor
