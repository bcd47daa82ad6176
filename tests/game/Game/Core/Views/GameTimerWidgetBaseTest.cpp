/*
 * Runs a timed level's countdown on a hand-moved clock and checks its state, the drawn time and
 * the commands it ran. Commands go through the CommandService, change the one Game that `g_game`
 * points to and record their names there; their results come back to TimedBoard through its
 * dispatcher, which starts freezes, adds time and redraws. A rule named in `refused` is turned
 * down, which shows what the clock does without that result. The tests move time with Frame and
 * Seconds, so nothing depends on real time passing. A board has to be made before State() is read,
 * and SetUp must have put the HUD in place before that.
 */
#include "Game/Core/Views/GameTimerWidgetBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Core/Boosters/FreezeBoosterUiEffectWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Containers/AbstractMinigameTimeBasedModelContainer.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/TimerService/TimerService.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Hud/CtcTimerWidget.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/GlobalContextFixture.h"
#include "support/OpenWindowsStub.h"
#include "support/RecordingFeedback.h"

namespace parlor::gametimertest {

using namespace std::chrono_literals;
using TimeSpan = ITimerService::TimeSpan;

class TimedLevel final : public AbstractMinigameTimeBasedModelContainer {
public:
    const IMiniGameLevelData* LevelDataInterface() const override { return nullptr; }
    bool IsTimeBasedLevel() const override { return true; }
};

// What the test game's commands act on, and which of them refuse.
struct Game {
    TimedLevel level;
    // Holds the same strings as the tags' Name members; a command whose name is in here is
    // refused.
    std::set<std::string> refused;
    // Names in the order the commands ran, ticks included, so a test that compares the whole list
    // clears it first.
    std::vector<std::string> executed;
    bool Allows(const std::string& name) const { return !refused.contains(name); }
};
// Commands receive nothing but their params, so they reach the running test's Game through this
// pointer. They use it without a null check, so a command can run only between SetUp and TearDown.
Game* g_game = nullptr;
// The freeze booster whose overlay the HUD shows while the game's clock is frozen; none when null.
const BoosterConfig* g_freezeBooster = nullptr;

// A record of its own per command, so that each command's result is a type of its own.
template <class Tag>
struct MsParams {
    std::int64_t Milliseconds = 0;
    PARLOR_COMMAND_PARAMS(MsParams, Milliseconds)
};

// One command class per game rule; each records itself when it runs.
template <class Tag, class TParams = MsParams<Tag>>
class GameCommand final : public VTCommand<TParams> {
public:
    using VTCommand<TParams>::VTCommand;
    void UpdateContainers() override {}

protected:
    // Refusal is decided here, ahead of ExecuteInternal, so a refused command neither changes the
    // level nor appears in `executed`.
    bool CanExecuteInternal(const TParams&, typename VTCommand<TParams>::Status&) override {
        return g_game->Allows(Tag::Name);
    }
    void ExecuteInternal(const TParams& params, const typename VTCommand<TParams>::Status&,
                         typename VTCommand<TParams>::Result&) override {
        // The name is recorded before the level changes and before the result is handled, so a
        // command started by a result handler comes later in the list.
        g_game->executed.push_back(Tag::Name);
        Tag::Apply(g_game->level, params);
    }
};

struct StartTag {
    static constexpr const char* Name = "start";
    static void Apply(TimedLevel& level, const auto&) { level.SetHasTimerStarted(true); }
};
struct TickTag {
    static constexpr const char* Name = "tick";
    static void Apply(TimedLevel& level, const auto& p) {
        level.SetRemainingTime(std::chrono::milliseconds(p.Milliseconds));
    }
};
// Sets the same flag as LoseTag, but under another name and result type: running out of time ends
// the clock as "finished", while a loss leaves it "paused".
struct OutOfTimeTag {
    static constexpr const char* Name = "out of time";
    static void Apply(TimedLevel& level, const auto&) { level.SetIsLevelFailed(true); }
};
struct FreezeEndedTag {
    static constexpr const char* Name = "freeze ended";
    static void Apply(TimedLevel& level, const auto&) { level.SetIsFrozen(false); }
};
struct FreezeTag {
    static constexpr const char* Name = "freeze";
    static void Apply(TimedLevel& level, const auto&) { level.SetIsFrozen(true); }
};
struct ExtraTimeTag {
    static constexpr const char* Name = "extra time";
    // Adds to what is left instead of replacing it: 3 s left and 15000 ms give 18 s. Clearing the
    // failed flag undoes the loss in the same step.
    static void Apply(TimedLevel& level, const auto& p) {
        level.SetRemainingTime(level.RemainingTime() + std::chrono::milliseconds(p.Milliseconds));
        level.SetIsLevelFailed(false);
    }
};
struct WinTag {
    static constexpr const char* Name = "win";
    static void Apply(TimedLevel& level, const auto&) { level.SetIsLevelSolved(true); }
};
struct LoseTag {
    static constexpr const char* Name = "lose";
    static void Apply(TimedLevel& level, const auto&) { level.SetIsLevelFailed(true); }
};

using StartCommand = GameCommand<StartTag>;
using TickCommand = GameCommand<TickTag>;
using OutOfTimeCommand = GameCommand<OutOfTimeTag>;
using FreezeEndedCommand = GameCommand<FreezeEndedTag>;
using FreezeCommand = GameCommand<FreezeTag>;
using ExtraTimeCommand = GameCommand<ExtraTimeTag>;
using WinCommand = GameCommand<WinTag>;
using LoseCommand = GameCommand<LoseTag>;

// The arguments after the service become the command's params, so a tick with 6 s left passes 6000
// and it arrives as Milliseconds.
template <class TCommand, class... Args>
TCommand& Get(CommandService& service, Args&&... args) {
    return VTCommandExtensions<TCommand>::Get(service, std::forward<Args>(args)...);
}
template <class TCommand, class... Args>
void Perform(CommandService& service, Args&&... args) {
    VTCommandExtensions<TCommand>::Execute(service, std::forward<Args>(args)...);
}

// The board under test. The base class runs the timers and treats the two results given as
// template arguments as win and loss; this class supplies the commands the base asks for and
// reacts to freezes and extra time. Dispose and Reset are made public so that tests can call them
// directly.
class TimedBoard final : public GameTimerWidgetBase<GameTimerWidgetBaseParam, WinCommand::Result, LoseCommand::Result> {
public:
    using GameTimerWidgetBase::Dispose;
    using GameTimerWidgetBase::Reset;

protected:
    void InitializeResultHandlers(CommandResultDispatcher& dispatcher) override {
        // The base registers its own handlers here; the ones below are added to them, so this call
        // has to stay.
        GameTimerWidgetBase::InitializeResultHandlers(dispatcher);
        dispatcher.Register<FreezeCommand::Result>([this](const FreezeCommand::Result& r, const CommandContext&) {
            // The command carries milliseconds and Freeze takes seconds. Dividing by a double
            // keeps fractions: 3000 gives 3.0 and 2500 would give 2.5.
            Freeze(static_cast<double>(r.Params.Milliseconds) / 1000.0);
            // The overlay's task is not awaited, so the freeze runs from the moment of the
            // command, not from the end of the booster's animation.
            if (g_freezeBooster) MenuPresenter->ApplyBooster(*g_freezeBooster, r, false).Forget();
        });
        dispatcher.Register<FreezeEndedCommand::Result>([this](const FreezeEndedCommand::Result&, const CommandContext&) {
            // Tied to the command's result, so a refused "freeze ended" leaves the overlay in
            // place along with the freeze.
            if (g_freezeBooster) MenuPresenter->FinishBooster(*g_freezeBooster, false).Forget();
        });
        dispatcher.Register<ExtraTimeCommand::Result>(
            [this](const ExtraTimeCommand::Result&, const CommandContext&) { OnExtraTimeAdded(); });
    }
    VTCommand<>* GetStartLevelCommand() override { return &Get<StartCommand>(*CommandService); }
    VTCommand<>* GetTimerFinishedCommand() override { return &Get<OutOfTimeCommand>(*CommandService); }
    // The remaining time reaches the level through this command and in no other way while the
    // clock runs, so refusing it holds both the level's time and the HUD. The cast drops fractions
    // of a millisecond.
    VTCommand<>* GetOnTickCommand(TimeSpan remaining) override {
        return &Get<TickCommand>(*CommandService,
                                 std::chrono::duration_cast<std::chrono::milliseconds>(remaining).count());
    }
    VTCommand<>* GetTimeFreezeEndedCommand() override { return &Get<FreezeEndedCommand>(*CommandService); }
};

using OpenWindows = test::OpenWindowsStub;

// Gives states as words so that a failed expectation can be read without looking up enum values.
const char* Name(GameTimerState state) {
    switch (state) {
        case GameTimerState::NotStarted: return "not started";
        case GameTimerState::Running: return "running";
        case GameTimerState::Paused: return "paused";
        case GameTimerState::Frozen: return "frozen";
        case GameTimerState::Finished: return "finished";
        case GameTimerState::Stopped: return "stopped";
    }
    return "?";
}

class GameTimerWidgetBaseTest : public test::FrameworkServicesTest {
public:
    // The services are added before Boot, and the windows stub, the presenter and its timer widget
    // are in place before any board is made. Total and remaining time both start at 10 s, the
    // figure the tests count down from.
    void SetUp() override {
        g_game = &game;
        timers = &AddService<TimerService>();
        haptics = &AddService<test::RecordingHaptics>();
        Boot();
        ServiceLocator::Global().Register<GameMenuScreenPresenter>(presenter);
        ServiceLocator::Global().Register<IUiManagerService>(windows);
        hud = engine->Scenes().ActiveScene().CreateObject("Countdown")->AddComponent<CtcTimerWidget>();
        presenter.SetTimerWidget(hud);
        game.level.SetInitialTimeInSeconds(10);
        game.level.SetRemainingTime(10s);
    }
    void TearDown() override {
        // The paused flag belongs to the application, not to this fixture, so a test that stopped
        // halfway would otherwise leave the next one paused.
        engine::Application::SetPaused(false);
        // The engine goes while `g_game` is still set and the fixture's members are alive, so
        // whatever a board does as it is destroyed still finds the game.
        engine.reset();
        g_game = nullptr;
        g_freezeBooster = nullptr;
    }

    // Leaves the board bound to the level but not started: the HUD already shows 00:10. The params
    // hold a plain pointer to the fixture's level, which therefore has to outlive the board.
    TimedBoard& MakeBoard() {
        board = engine->Scenes().ActiveScene().CreateObject("Board")->AddComponent<TimedBoard>();
        board->InitAbstract(Context());
        auto params = std::make_shared<GameTimerWidgetBaseParam>();
        params->TimerData = &game.level;
        board->SetParams(params);
        return *board;
    }
    TimedBoard& StartedBoard() {
        MakeBoard().StartLevel();
        // A frame in which the clock stands still, so that the Seconds(n) that follows takes n
        // whole seconds off: Seconds(2) leaves 8 of 10.
        Frame();
        return *board;
    }
    // One frame after the game clock moved on by `advance`.
    void Frame(std::chrono::milliseconds advance = 0ms) {
        clock->Advance(advance);
        Tick();
    }
    // Steps one second per frame instead of jumping, so the clock ticks along the way as it would
    // in play.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) Frame(1s);
    }
    void OpenPopup() {
        // The count changes before the presenter is told, so whoever reacts to the notice and asks
        // about open windows gets the new number. ClosePopup keeps the same order, which matters
        // for spotting the last window closing.
        ++windows->open;
        presenter.NotifyPopUpOpened();
    }
    void ClosePopup() {
        --windows->open;
        presenter.NotifyPopUpClosed();
    }
    std::string State() const { return Name(board->State()); }
    // The countdown as drawn, with its total.
    std::string Hud() const { return hud->Text() + " of " + std::to_string(hud->Params()->TotalTimeInSeconds); }
    CommandService& Commands() { return Service<CommandService>(); }

    Game game;
    TimerService* timers = nullptr;
    test::RecordingHaptics* haptics = nullptr;
    GameMenuScreenPresenter presenter;
    std::shared_ptr<OpenWindows> windows = std::make_shared<OpenWindows>();
    CtcTimerWidget* hud = nullptr;
    // The board made last by MakeBoard. The scene owns it, so the pointer is stale once its object
    // has been destroyed.
    TimedBoard* board = nullptr;
};

TEST_F(GameTimerWidgetBaseTest, TheClockCountsDownOnTheGameClockAndEndsByTime) {
    MakeBoard();
    EXPECT_EQ(State(), "not started");
    EXPECT_EQ(Hud(), "00:10 of 10");
    EXPECT_FALSE(hud->Params()->HasTimerStarted);
    Seconds(3);
    EXPECT_EQ(game.level.RemainingTimeInSeconds(), 10) << "nothing runs before the start";

    // The state and the HUD's started flag change inside this call, before any frame has passed.
    board->StartLevel();
    EXPECT_EQ(State(), "running");
    EXPECT_TRUE(hud->Params()->HasTimerStarted);
    Frame();
    Seconds(4);
    EXPECT_EQ(Hud(), "00:06 of 10");
    EXPECT_EQ(game.level.RemainingTimeInSeconds(), 6);
    // 4 + 6 uses up all 10 seconds. Reaching zero runs "out of time", which marks the level
    // failed, and the level timer is taken down.
    Seconds(6);
    EXPECT_EQ(State(), "finished");
    EXPECT_EQ(Hud(), "00:00 of 10");
    EXPECT_TRUE(game.level.IsLevelFailed());
    EXPECT_EQ(game.executed.back(), "out of time");
    EXPECT_FALSE(timers->IsTimerActive(TimedBoard::LevelTimerId));

    // Closing the last window normally resumes a paused clock, so this checks that a finished one
    // is left out of that.
    OpenPopup();
    ClosePopup();
    Frame();
    EXPECT_EQ(State(), "finished") << "popups after the end leave it ended";
}

// The clock starts on the start command's success, so a refusal leaves no level timer behind to
// tick later.
TEST_F(GameTimerWidgetBaseTest, ARefusedStartLeavesTheClockNotStarted) {
    game.refused = {"start"};
    MakeBoard().StartLevel();
    Seconds(2);
    EXPECT_EQ(State(), "not started");
    EXPECT_FALSE(timers->IsTimerActive(TimedBoard::LevelTimerId));
}

TEST_F(GameTimerWidgetBaseTest, RefusedTicksAndFinishLeaveTheClockAsItIs) {
    game.refused = {"tick", "out of time"};
    StartedBoard();
    Seconds(3);
    EXPECT_EQ(Hud(), "00:10 of 10") << "a refused tick does not redraw";
    // 3 + 8 makes 11 seconds, one more than the level has, so by now the finish has been asked for
    // and refused.
    Seconds(8);
    EXPECT_EQ(State(), "running") << "a refused finish keeps the state";
    EXPECT_FALSE(game.level.IsLevelFailed());
}

TEST_F(GameTimerWidgetBaseTest, PopupsPauseTheClockUntilTheLastWindowCloses) {
    StartedBoard();
    Seconds(2);
    OpenPopup();
    // Two windows are opened so that closing one still leaves a count of 1, which has to keep the
    // clock paused.
    OpenPopup();
    EXPECT_EQ(State(), "paused");
    // Of the 7 seconds in this test up to the resume, 3 pass under two windows and 2 under one;
    // just the first 2 count, so 10 - 2 = 8 remain.
    Seconds(3);
    ClosePopup();
    Seconds(2);
    EXPECT_EQ(State(), "paused") << "one window is still open";
    ClosePopup();
    EXPECT_EQ(State(), "paused") << "it resumes on the next frame";
    Frame();
    EXPECT_EQ(State(), "running");
    EXPECT_EQ(game.level.RemainingTimeInSeconds(), 8) << "no time passed while paused";
    Seconds(1);
    EXPECT_EQ(game.level.RemainingTimeInSeconds(), 7);
}

TEST_F(GameTimerWidgetBaseTest, TheApplicationInTheBackgroundPausesTheClock) {
    StartedBoard();
    engine::Application::SetPaused(true);
    EXPECT_EQ(State(), "paused");
    // Three times the level's whole length passes in the background without a frame; if it were
    // counted, the clock would be finished on return.
    clock->Advance(30s);
    OpenPopup();  // the game came back under a popup
    // Coming back lifts one of the two reasons for the pause. The popup opened meanwhile still
    // holds the clock, until ClosePopup and a frame release it with all 10 seconds left.
    engine::Application::SetPaused(false);
    Seconds(2);
    EXPECT_EQ(State(), "paused");
    ClosePopup();
    Frame();
    EXPECT_EQ(State(), "running");
    EXPECT_EQ(game.level.RemainingTimeInSeconds(), 10);
}

// A clock ended by a win, a reset or a loss stays ended: nothing short of a new start or extra
// time runs it again, however it is asked to resume.
TEST_F(GameTimerWidgetBaseTest, AnEndedClockIsNotRestartedByResumingOrClosingPopups) {
    struct Case {
        const char* name;
        std::function<void(GameTimerWidgetBaseTest&)> end;
        // Expected right after `end` and again after all the attempts to resume. A loss reads
        // "paused" and not "stopped", since extra time can still carry the clock on.
        const char* state;
    };
    const std::vector<Case> cases = {
        {"win", [](GameTimerWidgetBaseTest& t) { Perform<WinCommand>(t.Commands()); }, "stopped"},
        {"reset", [](GameTimerWidgetBaseTest& t) { t.board->Reset(); }, "stopped"},
        {"stop", [](GameTimerWidgetBaseTest& t) { t.board->Stop(); }, "stopped"},
        {"loss", [](GameTimerWidgetBaseTest& t) { Perform<LoseCommand>(t.Commands()); }, "paused"},
        {"loss under a popup",
         [](GameTimerWidgetBaseTest& t) {
             t.OpenPopup();
             Perform<LoseCommand>(t.Commands());
         },
         "paused"},
        {"loss while frozen",
         [](GameTimerWidgetBaseTest& t) {
             // The 2 s freeze would run out within the 9 seconds that follow, so this also shows
             // that a freeze ending cannot revive a lost clock.
             Perform<FreezeCommand>(t.Commands(), std::int64_t{2000});
             Perform<LoseCommand>(t.Commands());
         },
         "paused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, and "loss under a popup" leaves a window open, so the count
        // and the remaining time are set back for each round.
        windows->open = 0;
        game.level.SetRemainingTime(10s);
        StartedBoard();
        Seconds(1);
        c.end(*this);
        EXPECT_EQ(State(), c.state);

        // Set to 1 so that ClosePopup brings the count to 0, the "last window closed" notice,
        // whether or not the case opened a window itself.
        windows->open = 1;
        ClosePopup();
        Seconds(3);
        // Three ways to resume are tried in turn: the last popup closing, a direct call and a
        // return from the background. Each is followed by three seconds in which a running clock
        // would drop below 9.
        board->Resume();
        Seconds(3);
        engine::Application::SetPaused(true);
        engine::Application::SetPaused(false);
        Seconds(3);
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(game.level.RemainingTimeInSeconds(), 9) << "the clock did not run";
        // Without this the old board would stay subscribed and answer the next case's popups and
        // pauses too.
        board->Dispose();
    }
}

TEST_F(GameTimerWidgetBaseTest, ExtraTimeAfterALossRestartsTheClockWithANewTotal) {
    StartedBoard();
    // Leaves 3 s, so the 15 s of extra time below make 18, which becomes both the remaining time
    // and the new total.
    Seconds(7);
    Perform<LoseCommand>(Commands());
    OpenPopup();  // the play-on offer
    Perform<ExtraTimeCommand>(Commands(), std::int64_t{15000});
    // Extra time restarts the clock at once, although the popup is still open and no frame has
    // passed.
    EXPECT_EQ(State(), "running");
    EXPECT_FALSE(board->IsHeldByLoss());
    EXPECT_EQ(Hud(), "00:18 of 18");
    ClosePopup();
    Frame();
    Seconds(5);
    EXPECT_EQ(Hud(), "00:13 of 18");
    Seconds(13);
    EXPECT_EQ(State(), "finished");
}

TEST_F(GameTimerWidgetBaseTest, AFreezeHoldsTheLevelClockAndAPopupHoldsTheFreeze) {
    StartedBoard();
    Seconds(2);
    // The 3 s freeze is spent as 1 s before the popup and 1 + 1 s after it; the 10 s under the
    // popup do not count. The level stays at 8 s throughout.
    Perform<FreezeCommand>(Commands(), std::int64_t{3000});
    EXPECT_EQ(State(), "frozen");
    Seconds(1);
    OpenPopup();
    EXPECT_EQ(State(), "paused");
    Seconds(10);
    ClosePopup();
    Frame();
    EXPECT_EQ(State(), "frozen") << "the freeze resumes where it was";
    Seconds(1);
    EXPECT_EQ(State(), "frozen");
    EXPECT_EQ(game.level.RemainingTimeInSeconds(), 8);
    Seconds(1);
    EXPECT_EQ(State(), "running");
    EXPECT_FALSE(game.level.IsFrozen());
    // A frame without time after the freeze, so that the next two seconds come off the level clock
    // in full: 8 - 2 = 6.
    Frame();
    Seconds(2);
    EXPECT_EQ(game.level.RemainingTimeInSeconds(), 6);
}

// Freeze is called directly, without its command, before the start and then under a popup. Both
// calls are ignored and not kept for later, as the missing freeze timer shows.
TEST_F(GameTimerWidgetBaseTest, FreezesOnlyARunningClock) {
    MakeBoard();
    board->Freeze(2);
    EXPECT_EQ(State(), "not started");
    board->StartLevel();
    OpenPopup();
    board->Freeze(2);
    EXPECT_EQ(State(), "paused");
    EXPECT_FALSE(timers->IsTimerActive(TimedBoard::FreezeTimerId));
}

TEST_F(GameTimerWidgetBaseTest, WinningDuringAFreezeEndsTheFreezeFirst) {
    StartedBoard();
    Perform<FreezeCommand>(Commands(), std::int64_t{5000});
    // Drops the start and freeze entries, leaving the list to show just what winning sets off.
    game.executed.clear();
    Perform<WinCommand>(Commands());
    // The win runs first; handling its result then ends the freeze through the usual command
    // before the clock stops, so the level is not left marked frozen.
    EXPECT_EQ(game.executed, (std::vector<std::string>{"win", "freeze ended"}));
    EXPECT_EQ(State(), "stopped");
    EXPECT_TRUE(timers->GetActiveTimerIds().empty());
}

TEST_F(GameTimerWidgetBaseTest, ARefusedFreezeEndKeepsTheLevelClockPaused) {
    StartedBoard();
    game.refused = {"freeze ended"};
    Perform<FreezeCommand>(Commands(), std::int64_t{1000});
    // The freeze is over after 1 s, but the level clock waits for the "freeze ended" result. As
    // that is refused, the other 3 s take nothing off the level.
    Seconds(4);
    EXPECT_EQ(State(), "frozen");
    EXPECT_EQ(game.level.RemainingTimeInSeconds(), 10);
}

TEST_F(GameTimerWidgetBaseTest, ADisposedBoardLeavesNoTimerBehind) {
    StartedBoard();
    Perform<FreezeCommand>(Commands(), std::int64_t{1000});
    // `board` points to a destroyed component from here on, so the checks below go through the
    // timers and the level alone.
    engine->DestroyImmediate(&board->GetGameObject());
    Frame();
    // 12 s is more than the 1 s freeze and the 10 s level together, so a timer left behind would
    // have fired by now.
    Seconds(12);
    EXPECT_TRUE(timers->GetActiveTimerIds().empty());
    EXPECT_EQ(game.level.RemainingTimeInSeconds(), 10);
}

// The whole clock of a timed level with the freeze booster's overlay over the HUD: the clock is
// held while frozen and while a popup is open, the frozen look comes with the first flake and
// goes with the freeze, then a loss, extra time and the end by time.
TEST_F(GameTimerWidgetBaseTest, TheFreezeBoosterHoldsTheClockUnderItsOverlayThroughAPopupExtraTimeAndTheEnd) {
    BoosterConfig freeze;
    freeze.SetName("Booster_TimeFreeze");
    g_freezeBooster = &freeze;
    // The template is registered before AddEffect names it, because the overlay is created from
    // that name when the booster is applied.
    FreezeBoosterUiEffectWidget<TimedBoard>::RegisterTemplate(engine->Templates(), "Test/FreezeEffect");
    engine::Scene& scene = engine->Scenes().ActiveScene();
    auto* button = scene.CreateObject("FreezeButton")->AddComponent<BoosterButtonWidget>();
    button->Setup(MiniGameType::CaptureCat, &freeze);
    presenter.AddBoosterButton(*button);
    auto* effects = scene.CreateObject("BoosterEffects")->AddComponent<BoosterUiEffectsWidget>();
    effects->InitAbstract(Context());
    effects->AddEffect(freeze, {"Test/FreezeEffect"});
    presenter.SetBoosterEffects(effects);

    StartedBoard();
    Seconds(2);
    Perform<FreezeCommand>(Commands(), std::int64_t{3000});
    EXPECT_EQ(State(), "frozen");
    ASSERT_NE(effects->RunningEffect(freeze), nullptr);
    // A reference that reads null once the object is destroyed, so the check further down can tell
    // that the overlay is gone and not just hidden.
    engine::Ref<engine::GameObject> overlay(&effects->RunningEffect(freeze)->GetGameObject());
    EXPECT_FALSE(hud->IsFrozenLook()) << "the snow is still flying";
    // These frames move the flakes but not the game clock, so they cost neither freeze nor level
    // time. The limit of 90 ends the loop if the frozen look never comes.
    for (int frame = 0; frame < 90 && !hud->IsFrozenLook(); ++frame) Frame();
    EXPECT_TRUE(hud->IsFrozenLook());
    EXPECT_EQ(haptics->played, (std::vector<HapticEffect>{HapticEffect::FreezeBoosterActivated}));
    EXPECT_EQ(Hud(), "00:08 of 10") << "no time went while the snow flew";

    OpenPopup();
    EXPECT_EQ(State(), "paused");
    Seconds(10);
    ClosePopup();
    Frame();
    EXPECT_EQ(State(), "frozen");
    // Two of the freeze's three seconds: the look must last until the final one, whatever time the
    // popup took.
    Seconds(2);
    EXPECT_TRUE(hud->IsFrozenLook());
    Seconds(1);
    EXPECT_EQ(State(), "running") << "the freeze's three seconds are over";
    EXPECT_FALSE(hud->IsFrozenLook()) << "and its overlay goes with it";
    EXPECT_EQ(effects->RunningEffect(freeze), nullptr);
    // The overlay's object is given two frames to be destroyed after its effect has ended.
    Frame();
    Frame();
    EXPECT_EQ(overlay.Get(), nullptr);
    // 8 - 5 = 3 s are left, to which the extra time below adds 15 for the new total of 18. The 4 s
    // spent under the popup after the loss take nothing.
    Seconds(5);
    EXPECT_EQ(Hud(), "00:03 of 10");

    Perform<LoseCommand>(Commands());
    OpenPopup();
    Seconds(4);
    EXPECT_EQ(State(), "paused");
    Perform<ExtraTimeCommand>(Commands(), std::int64_t{15000});
    ClosePopup();
    Frame();
    EXPECT_EQ(Hud(), "00:18 of 18");
    Seconds(18);
    EXPECT_EQ(State(), "finished");
    EXPECT_EQ(game.executed.back(), "out of time");
    // One buzz for the whole run: resuming the freeze after the popup must not play it again.
    EXPECT_EQ(haptics->played.size(), 1u);
}

}  // namespace parlor::gametimertest
