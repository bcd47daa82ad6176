/*
 * Checks the overlays that accompany a running booster and the count of locks that keep boosters
 * from being used meanwhile. Calls go through the HUD presenter: ApplyBooster may take a lock and
 * starts the overlay, and FinishBooster hides the overlay and may release the lock. The presenter
 * forwards to the effects widget, so the tests read the lock count from one and the running
 * overlay from the other. Durations are checked by stepping frames to either side of the expected
 * end.
 */
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Game/Modules/Booster/BoosterConfig.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/GlobalContextFixture.h"

namespace parlor {
namespace {

// An overlay that appears over 30 frames and hides over 6.
constexpr const char* OverlayTemplate = "Test/BoosterOverlay";

// Tornado and magnet share one overlay template and plain has none, which covers boosters with and
// without an effect.
class BoosterUiEffectsWidgetTest : public test::FrameworkServicesTest {
public:
    void SetUp() override {
        Boot();
        ServiceLocator::Global().Register<GameMenuScreenPresenter>(hud);
        // The builder adds the overlay component to the root of a new instance and shortens its
        // hide to 6 frames; the appear keeps its own length.
        engine->Templates().Register(OverlayTemplate, [](engine::GameObject& root) {
            root.AddComponent<BoosterUiEffectWidget>()->SetHideDurationInFrames(6);
        });
        // Gives the three boosters different ids, so that they can be told apart.
        for (BoosterConfig* booster : {&tornado, &magnet, &plain}) booster->SetGuid(SerializableGuid(Guid::NewGuid()));
        // The name appears in the message logged when an effect is already in progress.
        tornado.SetName("Booster_Tornado");
        effects = engine->Scenes().ActiveScene().CreateObject("BoosterEffects")->AddComponent<BoosterUiEffectsWidget>();
        effects->InitAbstract(Context());
        effects->Setup();
        effects->AddEffect(tornado, {OverlayTemplate});
        effects->AddEffect(magnet, {OverlayTemplate});
        // Until this link is made the presenter has no widget on which to start or finish an
        // overlay.
        hud.SetBoosterEffects(effects);
    }

    GameMenuScreenPresenter hud;
    BoosterConfig tornado, magnet, plain;
    VTCommand<>::Result applied;
    BoosterUiEffectsWidget* effects = nullptr;
};

TEST_F(BoosterUiEffectsWidgetTest, OneOverlayPerBoosterFromAppearToHide) {
    // The last argument asks for a lock, so the count goes from 0 to 1.
    engine::Task<void> shown = hud.ApplyBooster(tornado, applied, true);
    BoosterUiEffectWidget* overlay = effects->RunningEffect(tornado);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->BoosterDefinition(), &tornado);
    EXPECT_EQ(hud.BoosterLockCount(), 1);

    // Cleared so that the message found below must come from the second apply.
    console.Clear();
    hud.ApplyBooster(tornado, applied, false).Forget();
    EXPECT_TRUE(console.Contains("[BoosterUiEffectsWidget] UI effect for booster Booster_Tornado already in progress"));
    EXPECT_EQ(effects->RunningEffect(tornado), overlay) << "the running overlay is left alone";
    EXPECT_EQ(effects->GetGameObject().GetComponentsInChildren<BoosterUiEffectWidget>(true).size(), 1u);

    // Brackets the 30-frame appear: unfinished after 29 frames, finished after 31.
    Tick(29);
    EXPECT_FALSE(shown.IsCompleted());
    Tick(2);
    EXPECT_TRUE(shown.IsCompleted()) << "half a second of appear";

    // The reference turns null once the overlay is destroyed, which can be asked after the raw
    // pointer is no longer usable.
    engine::Ref<BoosterUiEffectWidget> alive(overlay);
    engine::Task<void> hidden = hud.FinishBooster(tornado, true);
    EXPECT_EQ(hud.BoosterLockCount(), 1) << "released once the overlay is hidden";
    // The overlay stops counting as running when its hide begins, while the lock is held until the
    // hide has ended.
    EXPECT_EQ(effects->RunningEffect(tornado), nullptr);
    Tick(8);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_EQ(hud.BoosterLockCount(), 0);
    EXPECT_EQ(alive.Get(), nullptr);
}

TEST_F(BoosterUiEffectsWidgetTest, BoostersWithoutAnOverlayOrARunningOneCompleteAtOnce) {
    EXPECT_TRUE(hud.ApplyBooster(plain, applied, false).IsCompleted());
    EXPECT_EQ(effects->RunningEffect(plain), nullptr);
    EXPECT_TRUE(hud.FinishBooster(magnet, false).IsCompleted());
    // This releases a lock that was not taken. The count has to stay at 0 instead of going to -1,
    // and the apply below then brings it to 1, not back to 0.
    EXPECT_TRUE(hud.FinishBooster(plain, true).IsCompleted());
    EXPECT_EQ(hud.BoosterLockCount(), 0) << "a stray release leaves no debt";
    hud.ApplyBooster(plain, applied, true).Forget();
    EXPECT_EQ(hud.BoosterLockCount(), 1);
}

TEST_F(BoosterUiEffectsWidgetTest, FinishingDuringTheAppearAndFinishingAllStartEveryHideAtOnce) {
    engine::Task<void> shown = hud.ApplyBooster(tornado, applied, false);
    hud.ApplyBooster(magnet, applied, false).Forget();
    // Both references are taken before FinishAll, because RunningEffect returns null as soon as
    // the hides have started.
    engine::Ref<BoosterUiEffectWidget> first(effects->RunningEffect(tornado));
    engine::Ref<BoosterUiEffectWidget> second(effects->RunningEffect(magnet));
    Tick(3);
    effects->FinishAll();
    EXPECT_EQ(effects->RunningEffect(tornado), nullptr);
    EXPECT_EQ(effects->RunningEffect(magnet), nullptr);
    Tick(8);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);
    // Only 3 + 8 = 11 frames have passed of a 30-frame appear, so the task can have ended only
    // because its overlay went away.
    EXPECT_TRUE(shown.IsCompleted()) << "the disposed overlay's appear ended with it";
    effects->FinishAll();  // nothing left to finish
}

TEST_F(BoosterUiEffectsWidgetTest, AnOverlayWithoutAHideTriggerStillWaitsItsHideAndAZeroHideEndsOnTheNextStep) {
    const struct {
        const char* key;
        // The frames to go are one more than the hide frames: 6 gives 7 and 0 gives 1.
        int hideFrames;
        int framesToGo;
    } cases[] = {{"Test/NoTrigger", 6, 7}, {"Test/ZeroHide", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const int frames = c.hideFrames;
        // The count is captured by value, because the registered builder can be kept longer than
        // this pass of the loop.
        engine->Templates().Register(c.key, [frames](engine::GameObject& root) {
            auto* overlay = root.AddComponent<BoosterUiEffectWidget>();
            overlay->SetHideDurationInFrames(frames);
            // With no hide animation set, the frame count alone decides when the hide ends.
            overlay->SetHideAnimation(nullptr, "");
        });
        BoosterConfig booster;
        booster.SetGuid(SerializableGuid(Guid::NewGuid()));
        effects->AddEffect(booster, {c.key});
        hud.ApplyBooster(booster, applied, false).Forget();
        engine::Ref<BoosterUiEffectWidget> overlay(effects->RunningEffect(booster));
        ASSERT_TRUE(overlay);
        // Lets the 30-frame appear finish, so that the hide is timed on its own.
        Tick(31);
        engine::Task<void> hidden = hud.FinishBooster(booster, false);
        // For 7 frames this steps 5 and finds the overlay alive, then the 2 below make up the 7.
        // For 1 frame there is no earlier point to check, and 1 - 2 would be negative.
        if (c.framesToGo > 1) {
            Tick(c.framesToGo - 2);
            EXPECT_TRUE(overlay) << "the hide duration is waited without a trigger";
        }
        Tick(2);
        EXPECT_TRUE(hidden.IsCompleted());
        EXPECT_FALSE(overlay);
    }
}

TEST_F(BoosterUiEffectsWidgetTest, AnOverlayThatFailsGivesBackTheLockItsApplyTook) {
    // The template builds an object without the overlay component, so starting the effect has to
    // fail.
    engine->Templates().Register("Test/NotAnOverlay", [](engine::GameObject&) {});
    effects->AddEffect(plain, {"Test/NotAnOverlay"});
    // The apply takes its lock and then throws. The lock must be given back on that path, or
    // boosters would stay locked with no overlay left to release them.
    EXPECT_THROW(hud.ApplyBooster(plain, applied, true).Forget(), std::logic_error);
    EXPECT_EQ(hud.BoosterLockCount(), 0);

    // A use that balances its take and release leaves the count where it was, also around another.
    hud.LockBoostersUsage(true);
    hud.ApplyBooster(tornado, applied, true).Forget();
    // One lock comes from the direct call and one from the apply; finishing tornado gives back its
    // own and leaves the other.
    EXPECT_EQ(hud.BoosterLockCount(), 2);
    Tick(31);
    engine::Task<void> hidden = hud.FinishBooster(tornado, true);
    Tick(8);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_EQ(hud.BoosterLockCount(), 1);
}

}  // namespace
}  // namespace parlor
