/*
 * Checks the countdown's text, warnings, last-seconds pulse, freeze overlay and canvas order
 * without booting the game. The fixture builds the widget on a bare object, and Show feeds it
 * remaining seconds as a level clock would. What depends only on the clock is checked right after
 * Show; what is animated is checked after a number of ticks, at 60 ticks to the second.
 */
#include "Ui/Hud/CtcTimerWidget.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

// The HUD's countdown as built for the HUD, driven as a level timer drives it: the clock written
// into its parameters once a second.
class CtcTimerWidgetTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::GameObject* root = engine->Scenes().ActiveScene().CreateObject("Timer");
        timer = CtcTimerWidget::Build(*root);
        // Each trigger is a threshold and a duration in seconds: {30, 5} starts at 30 and ends at
        // 25, while {25, 0} starts at 25 and has no end of its own.
        timer->SetWarningTriggers({{30, 5}, {25, 0}});
    }
    void Show(int remaining, bool started = true, int total = 60) {
        // Only the first call, or one after an untimed setup, goes through Setup. Later calls
        // change the live parameters and must notify the widget, and total is then ignored.
        if (!timer->Params() || !timer->Params()->HasTimeLimit) {
            timer->Setup(total, remaining, true, started);
            return;
        }
        timer->Params()->RemainingTimeInSeconds = remaining;
        timer->Params()->HasTimerStarted = started;
        timer->NotifyParamsChanged();
    }

    CtcTimerWidget* timer = nullptr;
};

TEST_F(CtcTimerWidgetTest, MinutesAndSecondsOnlyWithATimeLimit) {
    // Minutes are not folded into hours, so 6000 s reads "100:00", and a negative time is shown as
    // zero. Without a limit the text is empty whatever time remains.
    const struct {
        int remaining;
        bool hasTimeLimit;
        const char* text;
    } cases[] = {{61, true, "01:01"}, {0, true, "00:00"}, {6000, true, "100:00"}, {-3, true, "00:00"}, {65, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining);
        timer->Setup(100, c.remaining, c.hasTimeLimit, true);
        EXPECT_EQ(timer->Text(), c.text);
        EXPECT_EQ(timer->IsShown(), c.hasTimeLimit);
        EXPECT_EQ(timer->GetGameObject().ActiveSelf(), c.hasTimeLimit);
    }
    // Zero lies below both thresholds, yet a clock set up there neither warns nor flashes.
    timer->Setup(100, 0, true, true);
    EXPECT_FALSE(timer->IsWarningActive());
    EXPECT_EQ(timer->FlashAlpha(), 0.0f);
}

TEST_F(CtcTimerWidgetTest, WarningsStartWhenAThresholdIsCrossedAndEndAfterTheirDuration) {
    Show(31);
    EXPECT_FALSE(timer->IsWarningActive());
    Show(30);
    EXPECT_TRUE(timer->IsWarningActive()) << "the 30 s trigger";
    Show(26);
    EXPECT_TRUE(timer->IsWarningActive());
    Show(31);  // extra time
    EXPECT_FALSE(timer->IsWarningActive()) << "time went up";
    Show(30);
    Show(25);
    EXPECT_TRUE(timer->IsWarningActive()) << "ended at 25 by the first trigger, started again by the second";
    Show(5);
    EXPECT_TRUE(timer->IsWarningActive()) << "a duration of 0 stays on";
    timer->ResetWarningVisuals();
    EXPECT_FALSE(timer->IsWarningActive());

    // A jump over both thresholds: the last trigger crossed sets the end.
    Show(40);
    // From 40 to 20 passes 30 and 25 in one step. The 25 s trigger is the later one and has no
    // end, so the warning is still on at 15, when the five seconds of the 30 s trigger would be
    // over.
    Show(20);
    EXPECT_TRUE(timer->IsWarningActive());
    Show(15);
    EXPECT_TRUE(timer->IsWarningActive()) << "the 25 s trigger keeps it on";
    Show(0);
    EXPECT_FALSE(timer->IsWarningActive());
}

TEST_F(CtcTimerWidgetTest, TheLastTenSecondsPulseOncePerRedrawAndNotAtElevenOrZero) {
    Show(11);
    Tick(6);
    EXPECT_EQ(timer->FlashAlpha(), 0.0f);
    for (int seconds = 10; seconds >= 1; --seconds) {
        SCOPED_TRACE(seconds);
        Show(seconds);
        Tick(12);  // 0.2 s in
        EXPECT_NEAR(timer->FlashAlpha(), CtcTimerWidget::FlashPeak, 0.05f);
        Tick(48);  // 0.8 s out
        EXPECT_NEAR(timer->FlashAlpha(), 0.0f, 0.05f);
    }
    Show(1);
    // Six ticks are 0.1 s, half of the 0.2 s rise, so zero arrives in mid-pulse. The alpha has to
    // be 0 at once, before another tick.
    Tick(6);
    Show(0);
    EXPECT_EQ(timer->FlashAlpha(), 0.0f);
    Tick(30);
    EXPECT_EQ(timer->FlashAlpha(), 0.0f) << "the cancelled pulse writes nothing more";
}

TEST_F(CtcTimerWidgetTest, TheFreezeFadesOverHalfASecondAndTheCanvasLiftsOnlyAboveZero) {
    Show(40);
    timer->PlayFreezeEffect();
    EXPECT_TRUE(timer->IsFrozenLook());
    engine::GameObject* freeze = timer->GetGameObject().Find("Freeze");
    ASSERT_TRUE(freeze->ActiveSelf());
    // Half a second is 30 ticks; the extra one lets the fade finish. The overlay object is
    // switched off only once the fade out is over.
    Tick(31);
    timer->StopFreezeEffect();
    Tick(31);
    EXPECT_FALSE(freeze->ActiveSelf());

    auto* canvas = timer->GetGameObject().GetComponent<engine::Canvas>();
    timer->SetDeltaForCanvas(120);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 120);
    timer->SetDeltaForCanvas(0);
    EXPECT_FALSE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 120) << "the order is kept";
}

// The warning is the animator's: in its warning state the clock beats in red; out of it the
// clock is white and still again.
TEST_F(CtcTimerWidgetTest, AWarningPlaysTheAnimatorsWarningStateAndItsEndSettlesTheClock) {
    engine::Text* clock = timer->GetGameObject().Find("Text")->GetComponent<engine::Text>();
    Show(31);
    Tick(2);
    EXPECT_FALSE(timer->IsWarningShown());
    Show(30);
    Tick(2);
    ASSERT_TRUE(timer->IsWarningShown());
    EXPECT_GT(clock->GetColor().r, clock->GetColor().g) << "red";
    // Eleven ticks into the warning, far enough into a beat for the scale to stand clearly above
    // 1.
    Tick(9);
    EXPECT_GT(clock->GetGameObject().GetTransform().LocalScale().x, 1.05f) << "beating";
    // The warning ends, restarts and ends again with no tick in between, so the animator has to
    // settle on the last state and not on one passed on the way.
    Show(25);  // the 30 s trigger's five seconds are over; the 25 s one starts it again
    Show(31);  // extra time ends it
    Tick(2);
    EXPECT_FALSE(timer->IsWarningShown());
    EXPECT_EQ(clock->GetColor().g, 1.0f) << "white";
    Tick(30);
    EXPECT_FLOAT_EQ(clock->GetGameObject().GetTransform().LocalScale().x, 1.0f) << "still";
}

TEST_F(CtcTimerWidgetTest, TheFrozenOverlaySnowsWhileTimeIsFrozen) {
    Show(40);
    auto* snow = timer->GetGameObject().Find("Freeze")->Find("FreezeParticles")->GetComponent<engine::UiParticleEmitter>();
    ASSERT_NE(snow, nullptr);
    EXPECT_FALSE(snow->IsEmitting());
    timer->PlayFreezeEffect();
    Tick(20);
    EXPECT_TRUE(snow->IsEmitting());
    EXPECT_GT(snow->ParticleCount(), 0u);
    // Emission stops with the call itself, without waiting for the overlay to fade.
    timer->StopFreezeEffect();
    EXPECT_FALSE(snow->IsEmitting());
}

}  // namespace
}  // namespace parlor
