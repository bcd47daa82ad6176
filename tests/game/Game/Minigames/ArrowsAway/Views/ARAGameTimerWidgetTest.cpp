#include "Game/Minigames/ArrowsAway/Views/ARAGameTimerWidget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../ARALevelFixture.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAAddExtraTimeCommand.h"
#include "Services/TimerService/TimerService.h"
#include "Ui/Hud/CtcTimerWidget.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/LevelClockPopups.h"

namespace parlor::arrowsaway {
namespace {

using namespace std::chrono_literals;

// A level of the fixture's wall under the HUD countdown, on a fresh timer widget.
class ARAGameTimerWidgetTest : public test::ARALevelTest {
public:
    void SetUp() override {
        timers = &AddService<TimerService>();
        StartArrows();
        popups.Register();
        hud = engine->Scenes().ActiveScene().CreateObject("Countdown")->AddComponent<CtcTimerWidget>();
        popups.presenter.SetTimerWidget(hud);
    }
    void TearDown() override { engine::Application::SetPaused(false); }

    ARAGameTimerWidget& Level(int timeLimit) {
        level = SetUpLevel(test::WallLevel(timeLimit));
        if (widget) engine->DestroyImmediate(&widget->GetGameObject());
        widget = engine->Scenes().ActiveScene().CreateObject("Timer")->AddComponent<ARAGameTimerWidget>();
        widget->InitAbstract(Context());
        widget->Setup(level.get());
        return *widget;
    }
    ARAGameTimerWidget& Started(int timeLimit = 10) {
        Level(timeLimit).StartLevel();
        Frame();
        return *widget;
    }
    void Frame(std::chrono::milliseconds advance = 0ms) {
        clock->Advance(advance);
        Tick();
    }
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) Frame(1s);
    }
    void OpenPopup() { popups.OpenPopup(); }
    void ClosePopup() { popups.ClosePopup(); }
    bool Running() const { return timers->IsTimerActive(ARAGameTimerWidget::LevelTimerId); }
    int Left() const { return level->RemainingTimeInSeconds(); }

    TimerService* timers = nullptr;
    ::parlor::test::LevelClockPopups popups;
    CtcTimerWidget* hud = nullptr;
    std::shared_ptr<ARAModelContainer> level;
    ARAGameTimerWidget* widget = nullptr;
};

TEST_F(ARAGameTimerWidgetTest, ATimedLevelCountsDownOnItsOwnClockAndAnUntimedOneNeverStartsIt) {
    Started(10);
    EXPECT_TRUE(level->HasTimerStarted());
    EXPECT_TRUE(Running()) << "on \"ara_level_timer\"";
    EXPECT_EQ(std::string(ARAGameTimerWidget::LevelTimerId), "ara_level_timer");
    Seconds(4);
    EXPECT_EQ(Left(), 6);
    EXPECT_EQ(hud->Params()->RemainingTimeInSeconds, 6);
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
    Seconds(4);
    const std::string finished = std::to_string(static_cast<int>(GameTimerState::Running));
    EXPECT_EQ(events, (std::vector<std::string>{"expiring, state " + finished, "complete at 0, HUD 0"}));
    EXPECT_EQ(widget->State(), GameTimerState::Finished);
    EXPECT_FALSE(Running());

    // Extra time given while the clock was paused.
    Started(20);
    widget->Pause();
    ASSERT_EQ(widget->State(), GameTimerState::Paused);
    ARAAddExtraTimeCommandExtensions::ExecuteARAAddExtraTimeCommand(Commands(), 15);
    Frame();
    EXPECT_EQ(widget->State(), GameTimerState::Running);
    EXPECT_EQ(hud->Params()->TotalTimeInSeconds, 35) << "the HUD restarts full at the new time";
    Seconds(5);
    EXPECT_EQ(Left(), 30) << "running, not paused";
}

}  // namespace
}  // namespace parlor::arrowsaway
