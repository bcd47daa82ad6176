/*
 * Drives the level timer widget inside the booted capture-cat scene and compares four views of the
 * same time: the widget's state, the level model, the HUD's parameters and the timer service. Each
 * test opens a level with a chosen time limit, starts the clock itself and then lets time pass in
 * fixed frames of a sixtieth of a second. Freezes, popups and extra time are added on the way to
 * see which countdown stands still and which goes on. Handlers registered with the command service
 * write to a log local to the test, so they are unregistered before it ends.
 */
#include <chrono>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "CaptureCatBootFixture.h"
#include "CtcLevelFixture.h"
#include "Contexts/ContextBase.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/AddExtraTimeCommand.h"
#include "Game/Minigames/CaptureCat/Commands/SetupCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/UpdateTimerCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeCommand.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameInstaller.h"
#include "Game/Minigames/CaptureCat/Views/ZKPGameTimerWidget.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/TimerService/ITimerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Hud/CtcTimerWidget.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"

namespace parlor::capturecat::test {

namespace {

using ZKPTimerFrame = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

// One red block and its cat; timed unless told otherwise.
CaptureCatLevelData ZKPTimerLevel(int timeLimit) {
    CaptureCatLevelData level = DrawLevel({"....", ".r.."});
    level.Blocks = {Block({{0, 0}}, R, 1)};
    level.TimeLimit = timeLimit;
    return level;
}

}  // namespace

// The capture-cat scene's own timer widget over a drawn level, on the fixed frame step.
class ZKPGameTimerWidgetTest : public CaptureCatBootTest {
protected:
    // Works in two stages. The start command and the state change bring up the real scene with its
    // own level; then that level's models are replaced by the drawn level, so the tests know the
    // exact time limit.
    void Open(int timeLimit) {
        Boot();
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Find<CommandService>(), MiniGameType::CaptureCat);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
        Find<GameStateService>().ChangeState(GameStateType::Game_CaptureCat).Forget();
        // The widget and the HUD appear some frames after the state change, so this ticks until
        // both exist and the HUD has its parameters.
        ASSERT_TRUE(TickUntil([this] { return Timer() && Hud() && Hud()->Params(); }));
        ASSERT_TRUE(SkipLevelGoals());
        ASSERT_TRUE(TickUntil([this] { return !Find<IUiManagerService>().IsAnyWindowOpened(); }));
        // The scene set its widget up with the level it launched.
        ASSERT_EQ(Hud()->Params()->HasTimeLimit, Level()->IsTimeBasedLevel());

        // Must come before the setup command, so the drawn level gets a new container and nothing
        // remains of the launched one.
        Find<IModelContainerService>().DestroyContainer<CaptureCatModelContainer>();
        SetupCaptureCatLevelCommandExtensions::ExecuteSetupCaptureCatLevelCommand(
            Commands(), std::make_shared<CaptureCatLevelData>(ZKPTimerLevel(timeLimit)));
        ASSERT_NE(Level(), nullptr);
        // The scene set the widget up for the level it launched, so it has to be given the drawn
        // one. This also brings the HUD to the new limit.
        Timer()->Setup(Level());
    }
    // Gives null until the installer, its view parent and the widget exist, which lets Open poll
    // it. The search includes inactive children.
    ZKPGameTimerWidget* Timer() {
        engine::GameObject* views = Installer() ? Installer()->_viewParent.Get() : nullptr;
        if (!views) return nullptr;
        auto found = views->GetComponentsInChildren<ZKPGameTimerWidget>(true);
        return found.empty() ? nullptr : found.front();
    }
    // Needs an installer, so it may be called only once the scene is up. Hud() checks for that
    // first.
    ContextBase& SceneContext() { return *Installer()->GetGameObject().GetComponent<ContextBase>(); }
    GameMenuScreenPresenter& Presenter() { return SceneContext().GetService<GameMenuScreenPresenter>(); }
    CtcTimerWidget* Hud() { return Installer() ? Presenter().TimerWidget() : nullptr; }
    ITimerService& Timers() { return SceneContext().GetService<ITimerService>(); }
    CommandService& Commands() { return Find<CommandService>(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the tick, so the frame sees the new time. The cast cuts off
            // fractions: with a nanosecond clock a frame is 16666666 ns, and 60 of them fall 40 ns
            // short of a second.
            clock->Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(ZKPTimerFrame(1)));
            Tick();
        }
    }
    void Seconds(int count) { Frames(60 * count); }
    long long FreezeLeftMs() {
        // Rounded to the nearest millisecond, so tiny remainders such as those from cut-off frame
        // lengths do not disturb the exact comparisons.
        return std::chrono::round<std::chrono::milliseconds>(Timers().GetRemainingTime(ZKPGameTimerWidget::FreezeTimerId)).count();
    }
    int ModelSeconds() { return Level()->RemainingTimeInSeconds(); }
    // The HUD's remaining and total seconds.
    std::string HudTime() { return std::to_string(Hud()->Params()->RemainingTimeInSeconds) + "/" + std::to_string(Hud()->Params()->TotalTimeInSeconds); }
    void Freeze(int seconds) { ZKPTimeFreezeCommandExtensions::ExecuteZKPTimeFreezeCommand(Commands(), seconds); }
    // Builds a command result by hand, so a test can call the widget's Freeze directly. The
    // fixture's own Freeze goes through the command service instead.
    static ZKPTimeFreezeCommand::Result FreezeResult(int seconds) {
        ZKPTimeFreezeCommand::Result result;
        result.Params.DurationInSeconds = seconds;
        return result;
    }
};

TEST_F(ZKPGameTimerWidgetTest, TheClockShowsTheFullTimeAtOnceAndEndsInItsOrder) {
    Open(3);
    ZKPGameTimerWidget& timer = *Timer();
    EXPECT_EQ(HudTime(), "3/3");
    EXPECT_FALSE(Hud()->Params()->HasTimerStarted);
    Seconds(2);
    EXPECT_EQ(ModelSeconds(), 3) << "nothing runs before the first move";
    EXPECT_FALSE(Timers().IsTimerActive(ZKPGameTimerWidget::LevelTimerId));

    std::vector<std::string> log;
    auto updates = UpdateTimerCommandExtensions::RegisterUpdateTimerCommand(
        Commands(), [&](const UpdateTimerCommand::Result& result, const CommandContext&) {
            // Rounded up, so a remaining time of 2.98 seconds is logged as 3 and 0 appears only
            // when no time is left.
            log.push_back("update " + std::to_string(std::chrono::ceil<std::chrono::seconds>(result.Params.RemainingSeconds).count()));
        });
    auto expiring = timer.OnLevelTimerExpiringEvent().Connect([&] { log.push_back("expiring"); });
    // Notes the HUD's seconds at the moment of the event, which proves the HUD was already at 0
    // when completion was announced.
    auto complete = timer.OnLevelTimerCompleteEvent().Connect([&] { log.push_back("complete hud " + std::to_string(Hud()->Params()->RemainingTimeInSeconds)); });

    timer.StartLevel();
    EXPECT_EQ(timer.State(), GameTimerState::Running);
    EXPECT_TRUE(Level()->HasTimerStarted());
    EXPECT_TRUE(Hud()->Params()->HasTimerStarted);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"update 3"})) << "the first tick comes in the first frame";
    EXPECT_EQ(HudTime(), "3/3");

    Seconds(1);
    // If this restarted the clock, the model would be back at 3 seconds.
    timer.StartLevel();
    EXPECT_EQ(ModelSeconds(), 2) << "a second start leaves the running clock as it is";
    // Together with the time before, this runs about a second past the limit, so anything logged
    // after completion would show up too.
    Seconds(3);
    // Zero is announced twice: once before the expiring event and once between it and completion.
    EXPECT_EQ(log, (std::vector<std::string>{"update 3", "update 2", "update 1", "update 0", "expiring", "update 0", "complete hud 0"}));
    EXPECT_EQ(ModelSeconds(), 0);
    EXPECT_EQ(timer.State(), GameTimerState::Finished);
    EXPECT_FALSE(Timers().IsTimerActive(ZKPGameTimerWidget::LevelTimerId));
    Commands().UnregisterCommand(typeid(UpdateTimerCommand), updates);
}

TEST_F(ZKPGameTimerWidgetTest, AnUntimedLevelNeverStartsAndAnIdleClockDoesNotFreeze) {
    Open(0);
    ZKPGameTimerWidget& timer = *Timer();
    EXPECT_FALSE(Hud()->Params()->HasTimeLimit);
    timer.StartLevel();
    // The clock is still in NotStarted here, so the request must neither change the state nor
    // start a freeze timer.
    timer.Freeze(FreezeResult(5));
    Seconds(1);
    EXPECT_EQ(timer.State(), GameTimerState::NotStarted);
    EXPECT_FALSE(Level()->HasTimerStarted());
    EXPECT_FALSE(Timers().IsTimerActive(ZKPGameTimerWidget::LevelTimerId));
    EXPECT_FALSE(Timers().IsTimerActive(ZKPGameTimerWidget::FreezeTimerId));
}

TEST_F(ZKPGameTimerWidgetTest, AFreezeParksTheClockAndAPopupPausesTheFreeze) {
    Open(10);
    ZKPGameTimerWidget& timer = *Timer();
    timer.StartLevel();
    // The first tick falls in this frame, so the whole seconds are counted from after it: 10
    // becomes 8 two seconds later.
    Frames(1);
    Seconds(2);
    ASSERT_EQ(ModelSeconds(), 8);

    // Has to exist before the call below, since it is what picks up the logged message.
    engine::ConsoleCapture console;
    timer.Freeze(FreezeResult(0));
    EXPECT_TRUE(console.Contains("[ZKPGameTimerWidget] Freeze called with non-positive duration 0s. Skipping freeze."));
    EXPECT_EQ(timer.State(), GameTimerState::Running);

    std::vector<std::string> log;
    auto updates = UpdateTimerCommandExtensions::RegisterUpdateTimerCommand(
        Commands(), [&](const UpdateTimerCommand::Result&, const CommandContext&) { log.push_back("tick"); });
    // Going through the command freezes both the widget and the level model.
    Freeze(3);
    EXPECT_EQ(timer.State(), GameTimerState::Frozen);
    EXPECT_TRUE(Level()->IsFrozen());
    // Had this replaced the running freeze, about 8000 ms would be left after the next second and
    // not 2000.
    timer.Freeze(FreezeResult(9));
    Seconds(1);
    EXPECT_EQ(FreezeLeftMs(), 2000) << "a second freeze is ignored";

    Presenter().NotifyPopUpOpened();
    // Longer than the 2 seconds left, so a freeze that kept counting would have ended behind the
    // popup.
    Seconds(5);
    EXPECT_TRUE(Level()->IsFrozen()) << "the popup paused the freeze countdown";
    EXPECT_EQ(FreezeLeftMs(), 2000);
    Presenter().NotifyPopUpClosed();
    // This frame takes nothing off the countdown: 2000 ms become exactly 1000 after it and the
    // full second that follows.
    Frames(1);
    Seconds(1);
    EXPECT_TRUE(Level()->IsFrozen());
    EXPECT_EQ(FreezeLeftMs(), 1000) << "the freeze countdown went on once the popup closed";
    EXPECT_TRUE(log.empty()) << "the freeze countdown does not tick";
    Seconds(1);
    // Two more frames let the countdown finish and the command that ends the freeze run.
    Frames(2);
    EXPECT_FALSE(Level()->IsFrozen()) << "the freeze-ended command ran";
    EXPECT_EQ(timer.State(), GameTimerState::Running);
    // The level clock still shows the value from before the freeze, although several seconds have
    // passed since.
    EXPECT_EQ(ModelSeconds(), 8);
    Frames(1);
    Seconds(1);
    EXPECT_EQ(ModelSeconds(), 7) << "the level countdown went on where it stopped";
    Commands().UnregisterCommand(typeid(UpdateTimerCommand), updates);
}

TEST_F(ZKPGameTimerWidgetTest, ExtraTimeDuringAFreezeEndsTheFreezeAndTheHudShowsTheNewTime) {
    Open(10);
    ZKPGameTimerWidget& timer = *Timer();
    timer.StartLevel();
    Frames(1);
    Seconds(2);
    Freeze(30);
    ASSERT_EQ(timer.State(), GameTimerState::Frozen);

    // The freeze was to last 30 seconds and no time passes before the checks, so only this command
    // can have ended it.
    AddExtraTimeCommandExtensions::ExecuteAddExtraTimeCommand(Commands(), 5.0f);
    EXPECT_FALSE(Level()->IsFrozen()) << "the freeze ends through its command, so its look goes with it";
    EXPECT_FALSE(Timers().IsTimerActive(ZKPGameTimerWidget::FreezeTimerId));
    EXPECT_EQ(timer.State(), GameTimerState::Running);
    Frames(1);
    // The 8 seconds left plus 5 make 13. The total becomes 13 as well, not 15, so the HUD shows a
    // full clock again.
    EXPECT_EQ(HudTime(), "13/13");
    Seconds(1);
    EXPECT_EQ(HudTime(), "12/13");
}

}  // namespace parlor::capturecat::test
