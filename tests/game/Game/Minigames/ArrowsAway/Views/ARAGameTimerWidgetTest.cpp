/*
 * Runs a timed level on the fixture's clock and checks the timer widget's state, the level's
 * remaining seconds and the HUD countdown against each other. The tests advance time with Seconds
 * and Frame, and hold the clock with pop-ups, a second window, the application's own pause or a
 * direct Pause. They cover starting, resuming, running out and adding time.
 */
#include "Game/Minigames/ArrowsAway/Views/ARAGameTimerWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ARALevelFixture.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAAddExtraTimeCommand.h"
#include "engine/core/Application.h"
#include "support/LevelTimerTest.h"

namespace parlor::arrowsaway {
namespace {

// A level of the fixture's wall under the HUD countdown, on a fresh timer widget.
class ARAGameTimerWidgetTest
    : public ::parlor::test::LevelTimerTest<test::ARALevelTest, ARAGameTimerWidget, ARAModelContainer> {
public:
    void SetUp() override {
        AddLevelTimers();
        StartArrows();
        AttachCountdown();
    }
    // The application's pause is set through a static call and so outlives the fixture; clearing
    // it here keeps a test that ended while paused from stopping the next one's clock.
    void TearDown() override { engine::Application::SetPaused(false); }

    // A limit of 0 makes the level untimed, which the first test relies on.
    std::shared_ptr<ARAModelContainer> MakeLevel(int timeLimit) override { return SetUpLevel(test::WallLevel(timeLimit)); }
    bool Running() const { return timers->IsTimerActive(ARAGameTimerWidget::LevelTimerId); }
};

TEST_F(ARAGameTimerWidgetTest, ATimedLevelCountsDownOnItsOwnClockAndAnUntimedOneNeverStartsIt) {
    Started(10);
    EXPECT_TRUE(level->HasTimerStarted());
    EXPECT_TRUE(Running()) << "on \"ara_level_timer\"";
    EXPECT_EQ(std::string(ARAGameTimerWidget::LevelTimerId), "ara_level_timer");
    Seconds(4);
    EXPECT_EQ(Left(), 6);
    EXPECT_EQ(hud->Params()->RemainingTimeInSeconds, 6);
    // The level is already running with 6 seconds left. A restart would put it back to 10, so
    // reading 5 a second later shows that the call was ignored.
    widget->StartLevel();
    Seconds(1);
    EXPECT_EQ(Left(), 5) << "a second start changes nothing";

    Level(0).StartLevel();
    Seconds(3);
    EXPECT_FALSE(level->HasTimerStarted());
    EXPECT_EQ(widget->State(), GameTimerState::NotStarted);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(hud->Params()->HasTimeLimit);
    EXPECT_FALSE(hud->IsShown()) << "the HUD's countdown stays hidden";
}

TEST_F(ARAGameTimerWidgetTest, PausesHoldTheClockUntilTheirLastReasonIsGone) {
    // Before the start a pop-up touches nothing in the service.
    Level(10);
    OpenPopup();
    Frame();
    ClosePopup();
    Frame();
    EXPECT_FALSE(Running());
    EXPECT_EQ(widget->State(), GameTimerState::NotStarted);

    struct Case {
        const char* name;
        std::vector<void (*)(ARAGameTimerWidgetTest&)> hold;     // each keeps it paused
        std::vector<void (*)(ARAGameTimerWidgetTest&)> release;  // only after all of them it runs
    };
    // Each row overlaps two reasons to pause and ends one while the other still holds. The last
    // two rows mirror each other: the pop-up outlasts the background in one and the background
    // outlasts the pop-up in the other, so neither may resume the clock alone.
    const Case cases[] = {
        {"a second window over the pop-up",
         {[](ARAGameTimerWidgetTest& t) { t.OpenPopup(); }, [](ARAGameTimerWidgetTest& t) { ++t.popups.windows->open; },
          [](ARAGameTimerWidgetTest& t) { t.ClosePopup(); }},
         {[](ARAGameTimerWidgetTest& t) { --t.popups.windows->open; }}},
        {"coming back from the background under an open pop-up",
         {[](ARAGameTimerWidgetTest& t) { t.OpenPopup(); }, [](ARAGameTimerWidgetTest&) { engine::Application::SetPaused(true); },
          [](ARAGameTimerWidgetTest&) { engine::Application::SetPaused(false); }},
         {[](ARAGameTimerWidgetTest& t) { t.ClosePopup(); }}},
        {"a pop-up closed while in the background",
         {[](ARAGameTimerWidgetTest& t) { t.OpenPopup(); }, [](ARAGameTimerWidgetTest&) { engine::Application::SetPaused(true); },
          [](ARAGameTimerWidgetTest& t) { t.ClosePopup(); }},
         {[](ARAGameTimerWidgetTest&) { engine::Application::SetPaused(false); }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started(30);
        Seconds(2);
        // Two seconds ran before the first hold, so 28 of 30 are left. Time is advanced after
        // every step, not just at the end, so a clock that resumes too early in the sequence shows
        // up at the step that caused it. After the release, 3 more seconds give 25.
        for (auto step : c.hold) {
            step(*this);
            Seconds(2);
            EXPECT_EQ(Left(), 28);
            EXPECT_EQ(widget->State(), GameTimerState::Paused);
        }
        for (auto step : c.release) step(*this);
        Frame();
        Seconds(3);
        EXPECT_EQ(Left(), 25) << "runs again";
    }
}

TEST_F(ARAGameTimerWidgetTest, TimeOutAnnouncesItselfAroundTheZeroAndExtraTimeRunsUnpaused) {
    Started(3);
    std::vector<std::string> events;
    auto expiring = widget->OnLevelTimerExpiring().Connect([&] { events.push_back("expiring, state " + std::to_string(static_cast<int>(widget->State()))); });
    auto complete = widget->OnLevelTimerComplete().Connect([&] {
        events.push_back("complete at " + std::to_string(Left()) + ", HUD " + std::to_string(hud->Params()->RemainingTimeInSeconds));
    });
    // One second more than the limit, so the exact list compared below also shows that neither
    // signal fires again after zero.
    Seconds(4);
    // The expected state is still Running, because the expiring signal goes out before the state
    // turns to Finished; the complete signal comes after it, once both the level and the HUD read
    // 0.
    const std::string finished = std::to_string(static_cast<int>(GameTimerState::Running));
    EXPECT_EQ(events, (std::vector<std::string>{"expiring, state " + finished, "complete at 0, HUD 0"}));
    EXPECT_EQ(widget->State(), GameTimerState::Finished);
    EXPECT_FALSE(Running());

    // Extra time given while the clock was paused.
    Started(20);
    widget->Pause();
    ASSERT_EQ(widget->State(), GameTimerState::Paused);
    // No time has run since the start, so 20 + 15 gives the new total of 35, and 5 seconds later
    // 30 are left. The command itself has to lift the pause, as nothing here calls for a resume.
    ARAAddExtraTimeCommandExtensions::ExecuteARAAddExtraTimeCommand(Commands(), 15);
    Frame();
    EXPECT_EQ(widget->State(), GameTimerState::Running);
    EXPECT_EQ(hud->Params()->TotalTimeInSeconds, 35) << "the HUD restarts full at the new time";
    Seconds(5);
    EXPECT_EQ(Left(), 30) << "running, not paused";
}

}  // namespace
}  // namespace parlor::arrowsaway
