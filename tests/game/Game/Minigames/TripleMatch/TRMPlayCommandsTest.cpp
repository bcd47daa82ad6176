/*
 * Drives the triple match commands through the command service on small levels written as strings,
 * and checks the model container after each. A test sets up a level, asks whether a command may
 * run, executes it and reads tray, field, goals and end state back as text. Refusals matter as
 * much as effects: a refused command throws and must leave the container as it was. The order of
 * calls counts, as the timer has to start before it ticks, and a set-up is refused while a
 * container exists.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Commands/CommandCantExecuteException.h"
#include "Game/Minigames/TripleMatch/Commands/TRMAddExtraTimeBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMAddItemToObjectives.h"
#include "Game/Minigames/TripleMatch/Commands/TRMLoseLevelCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMMagnetBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMRemoveItemFromObjectives.h"
#include "Game/Minigames/TripleMatch/Commands/TRMResetTrayItemsCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMShuffleBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMStartLevelCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimeFreezeCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimeFreezeEndedCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerFinishedCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerTickCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMWinLevelCommand.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Managers/TRMLevelDataAnalytics.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartLevelEditorMinigameCommand.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "game/Game/Minigames/TripleMatch/TRMLevelFixture.h"

namespace parlor::triplematch {
namespace {

using namespace std::chrono_literals;
using Ticks = ITimerData::TimeSpan;
using test::MakeLevel;

class TRMPlayCommandsTest : public test::TRMLevelTest {
protected:
    // These three accessors fetch a command without running it, so a test can ask Allows first and
    // call Execute later. Equal parameters give the same cached command, so fetching twice
    // addresses one object.
    TRMTimerTickCommand& Tick(Ticks remaining) { return TRMTimerTickCommandExtensions::GetTRMTimerTickCommand(Commands(), remaining); }
    TRMStartLevelCommand& StartTimer() { return TRMStartLevelCommandExtensions::GetTRMStartLevelCommand(Commands()); }
    TRMTimerFinishedCommand& Finished() { return TRMTimerFinishedCommandExtensions::GetTRMTimerFinishedCommand(Commands()); }
    // Throws when the key is absent or holds another type than a 64-bit integer, so a wrongly
    // typed parameter fails the test instead of being converted.
    static std::int64_t Number(const AnalyticsParameters& parameters, const std::string& key) {
        return std::get<std::int64_t>(parameters.at(key));
    }
};

TEST_F(TRMPlayCommandsTest, ACollectFillsTheTrayMergesThreeAndCountsTheObjectivesOnce) {
    StartTriple();
    // In these strings a letter is an item kind. `field` and `collects` have one letter an item,
    // `objectives` and `goals` give a kind and its count, and `tray` groups the held items by
    // kind.
    struct Case {
        const char* name;
        const char* field;
        const char* objectives;
        const char* collects;
        const char* tray;
        const char* goals;
        bool failed, solved;
    };
    // The limit is judged after the merge. AABBCCD leaves 2+2+2+1 = 7 in the tray and fails, while
    // AABBCCA also brings a seventh item but its three As go, leaving 4. In the last case the tray
    // holds 7 as well, yet the D finishes the only objective, and solved must exclude failed.
    const Case cases[] = {
        {"a fourth kind makes 7 and fails", "AABBCCDAXXX", "X3", "AABBCCD", "AA BB CC D", "X3", true, false},
        {"a third A merges and leaves 4", "AABBCCDAXXX", "X3", "AABBCCA", "BB CC", "X3", false, false},
        {"an objective counts items as they enter the tray", "AAAXXX", "A3 X3", "AA", "AA", "A1 X3", false, false},
        {"the merge of the third finishes it", "AAAXXX", "A3 X3", "AAA", "", "X3", false, false},
        {"of two objectives of one kind only the first counts", "AAAAAAX", "A3 A3", "A", "A", "A2 A3", false, false},
        {"a finished objective counts no later item", "AAAXXX", "A2 X3", "AAA", "", "X3", false, false},
        {"the last objective wins at 7 and does not also fail", "AABBCCDXXX", "D1", "AABBCCD", "AA BB CC D", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto level = SetUpLevel(c.field, c.objectives);
        CollectAll(*level, c.collects);
        EXPECT_EQ(Tray(*level), c.tray);
        EXPECT_EQ(Goals(*level), c.goals);
        EXPECT_EQ(level->IsLevelFailed(), c.failed);
        EXPECT_EQ(level->IsLevelSolved(), c.solved);
    }

    // The merge hands back the three models in arrival order; other collects hand back none.
    const auto level = SetUpLevel("AXAXAX", "X3");
    // The As of AXAXAX stand at indexes 0, 2 and 4. The shared pointers are compared by address,
    // so the merge has to return these very models and not equal copies.
    const auto first = level->Items[0], second = level->Items[2], third = level->Items[4];
    EXPECT_TRUE(Collect(*level, 'A').MergedModels.empty());
    EXPECT_TRUE(Collect(*level, 'A').MergedModels.empty());
    const auto merged = Collect(*level, 'A').MergedModels;
    EXPECT_EQ(merged, (std::vector<std::shared_ptr<GameItemModel>>{first, second, third}));
    EXPECT_EQ(Field(*level), "XXX");
}

TEST_F(TRMPlayCommandsTest, TheLastObjectiveWinsTheLevelInTheCollectsChainAndItsReportStillReadsTheLevel) {
    StartTriple();
    // Two As finish the objective, one short of a merge, so the tray still shows both after the
    // win.
    const auto level = SetUpLevel("AAXBB", "A2", 90);
    ASSERT_TRUE(Allows(StartTimer()));
    StartTimer().Execute();
    // Leaves half a second over 42 on the clock, so that the report's rounding shows: 42.5 becomes
    // 43.
    Tick(Ticks(42s + 500ms)).Execute();
    Collect(*level, 'A');
    // Set from inside the callback, which looks through the results of the commands that ran
    // beneath the collect. Both wins must be found there, which proves they belong to its chain
    // and were not started separately.
    bool won = false, metaWon = false;
    TRMCollectItemCommandExtensions::ExecuteTRMCollectItemCommand(
        Commands(), OnField(*level, 'A'), [&](const TRMCollectItemCommand::Result&, const CommandContext& context) {
            for (const auto& result : context.DescendentResults) {
                won |= dynamic_cast<const TRMWinLevelCommandResult*>(result.get()) != nullptr;
                metaWon |= dynamic_cast<const WinMinigameCommandResult*>(result.get()) != nullptr;
            }
        });
    EXPECT_TRUE(won);
    EXPECT_TRUE(metaWon) << "the meta-game's win ran in the same chain";
    EXPECT_TRUE(level->IsLevelSolved());
    EXPECT_FALSE(level->IsLevelFailed());
    EXPECT_EQ(Current(), nullptr) << "the end of the level dropped the container";
    EXPECT_FALSE(Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry.has_value());
    EXPECT_EQ(Tray(*level), "AA") << "the collect finished on the container it held";

    // The service has dropped the container by now, but `level` still shares ownership of it, so
    // the report can read the clock and the end state.
    TRMLevelDataAnalytics analytics(level);
    const auto win = analytics.AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Win);
    ASSERT_TRUE(win.has_value());
    EXPECT_EQ(Number(*win, "time_left"), 43) << "rounded up";
    EXPECT_TRUE(analytics.AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Start)->empty());
}

TEST_F(TRMPlayCommandsTest, ARefusedCommandChangesNothingAndTheSetUpRefusesLevelsThatCannotBeWon) {
    StartTriple();
    const auto level = SetUpLevel("AABX", "X1");
    Collect(*level, 'A');
    // Takes the model out of the tray, so the command is asked for an item that exists but has
    // already been collected.
    const auto inTray = level->ItemsInTray.Find(test::Kind('A'))->front();
    auto& again = TRMCollectItemCommandExtensions::GetTRMCollectItemCommand(Commands(), inTray);
    EXPECT_FALSE(Allows(again)) << "an item no longer on the field";
    EXPECT_THROW(again.Execute(), CommandCantExecuteException);
    EXPECT_FALSE(Allows(TRMCollectItemCommandExtensions::GetTRMCollectItemCommand(Commands(), std::shared_ptr<GameItemModel>())));
    // With the level failed, even an item that is still on the field must be refused.
    SetFailed(*level);
    EXPECT_THROW(TRMCollectItemCommandExtensions::ExecuteTRMCollectItemCommand(Commands(), OnField(*level, 'A')),
                 CommandCantExecuteException);
    // The state is that of the single collect at the start: one A in the tray, ABX left on the
    // field and the goal untouched by the refused attempts.
    EXPECT_EQ(Tray(*level), "A");
    EXPECT_EQ(Field(*level), "ABX");
    EXPECT_EQ(Goals(*level), "X1");

    // A second set-up while a level's container exists is refused and leaves that one.
    auto other = MakeLevel("XXX", "X3");
    auto& second = TRMSetupLevelCommandExtensions::GetTRMSetupLevelCommand(Commands(), other);
    EXPECT_EQ(RefusalNow(second), TRMSetupLevelCommand::AlreadySetUpMessage);
    EXPECT_THROW(second.Execute(), CommandCantExecuteException);
    // Compares pointers, so replacing the container with one of equal content would fail too.
    EXPECT_EQ(Current(), level);

    // Clears the way for the cases below, which would otherwise be refused because a level is
    // already set up and never reach their own reason.
    containers->DestroyContainer<TRMModelContainer>();
    struct Case {
        std::shared_ptr<TRMLevelData> level;
        const char* refusal;
    };
    // The messages name an objective by its index from 0, so B-2 as the second entry is objective
    // 1. Objectives of one kind are added up before they are compared with the field: A3 B3 A3
    // asks for 3+3 = 6 of Item1, and AAABBB holds 3.
    const Case cases[] = {
        {nullptr, TRMSetupLevelCommand::NoLevelMessage},
        {MakeLevel("AAA", ""), TRMSetupLevelCommand::NoObjectivesMessage},
        {MakeLevel("AAA", "A0"), "Objective 0 (Item1) asks for 0 items; it could never be finished"},
        {MakeLevel("AAAB", "A3 B-2"), "Objective 1 (Item2) asks for -2 items; it could never be finished"},
        {MakeLevel("AAABBB", "A3 B3 A3"), "The objectives ask for 6 items of Item1, but the level holds 3"},
        // '[' is a kind the item table lacks: the bar would drop its objective and leave none.
        {MakeLevel("AAA[[[", "[3"), TRMLevelValidator::NoObjectiveShownMessage},
    };
    for (const Case& c : cases) {
        auto& setup = TRMSetupLevelCommandExtensions::GetTRMSetupLevelCommand(Commands(), c.level);
        EXPECT_EQ(RefusalNow(setup), c.refusal);
        EXPECT_THROW(setup.Execute(), CommandCantExecuteException);
        // A refused set-up must leave no container behind, or the next case would be refused for
        // that instead.
        EXPECT_EQ(Current(), nullptr) << c.refusal;
    }

    // The set-up builds the container from the record.
    const auto built = SetUpLevel("ABA", "A2 B1", 45);
    EXPECT_EQ(Field(*built), "ABA");
    EXPECT_EQ(built->Items[2]->WorldPosition, (engine::Vector3{2, 0, 0}));
    EXPECT_EQ(Goals(*built), "A2 B1");
    EXPECT_EQ(built->InitialTimeInSeconds(), 45);
    // The full time stands on the clock before the timer has started, which the checks below
    // confirm has not happened yet.
    EXPECT_EQ(built->RemainingTime(), Ticks(45s));
    EXPECT_TRUE(built->CanPlay());
    EXPECT_FALSE(built->HasTimerStarted());
    EXPECT_FALSE(built->IsFrozen());
    EXPECT_TRUE(built->ItemsInTray.IsEmpty());
    EXPECT_EQ(built->Config, configService->GetConfigSingleton<TRMConfig>());
}

TEST_F(TRMPlayCommandsTest, TheLevelEditorStartSetsUpItsLevelButNotOverOneStillSetUp) {
    StartTriple();
    // Casts the level to the interface type the accessor takes. The return type is spelled out so
    // that the lambda hands back the command itself by reference; a deduced one would drop the
    // reference.
    const auto editorStart = [&](std::shared_ptr<TRMLevelData> level) -> StartLevelEditorMinigameCommand& {
        return StartLevelEditorMinigameCommandExtensions::GetStartLevelEditorMinigameCommand(Commands(),
                                                                                           std::shared_ptr<IMiniGameLevelData>(level));
    };
    auto& start = editorStart(MakeLevel("AAAB", "A3"));
    ASSERT_EQ(RefusalNow(start), "");
    // Running the editor's start also runs the level's set-up, so the container is there as soon
    // as Execute returns.
    start.Execute();
    const auto level = Current();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Field(*level), "AAAB");

    // Refused before it changes anything: its set-up could not run over the level still set up.
    EXPECT_EQ(RefusalNow(editorStart(MakeLevel("BBB", "B3"))), TRMSetupLevelCommand::AlreadySetUpMessage);
    // The first level is still set up here too, yet the answer names the bad objective: a level's
    // own defects are reported ahead of the container that is in the way.
    EXPECT_EQ(RefusalNow(editorStart(MakeLevel("BBB", "B0"))), "Objective 0 (Item2) asks for 0 items; it could never be finished");
    EndMinigameCommandExtensions::ExecuteEndMinigameCommand(Commands());
    EXPECT_EQ(Current(), nullptr) << "the end drops the level's container";
    // The same request as the one refused above now passes, so the old container was its only
    // obstacle.
    EXPECT_EQ(RefusalNow(editorStart(MakeLevel("BBB", "B3"))), "");
}

TEST_F(TRMPlayCommandsTest, TheTimerStartsTicksAndEndsOnlyATimedLevelOnce) {
    StartTriple();
    // Asked before any set-up, to get the refusal for a missing container.
    EXPECT_EQ(RefusalNow(Finished()), "Model Container is null");

    // A time limit of 0 makes the level untimed: its timer cannot start and ticks are refused, but
    // the finishing command may still end it.
    auto level = SetUpLevel("AAAXXX", "X3", 0);
    EXPECT_FALSE(Allows(StartTimer())) << "an untimed level has no timer to start";
    EXPECT_FALSE(Allows(Tick(Ticks(10s))));
    ASSERT_TRUE(Allows(Finished())) << "an untimed level can still be ended";
    Finished().Execute();
    EXPECT_TRUE(level->IsLevelFailed());
    // The lose condition reads "tray" although the finishing command ended this level, because an
    // untimed level cannot have lost to its clock.
    EXPECT_EQ(std::get<std::string>(TRMLevelDataAnalytics(level).AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Abandon)
                                        ->at("lose_condition")),
              "tray");

    level = SetUpLevel("AAAXXX", "X3", 60);
    EXPECT_FALSE(Allows(Tick(Ticks(50s)))) << "not before the timer starts";
    // The full 60 seconds remain, so the level cannot be finished by time.
    EXPECT_FALSE(Allows(Finished()));
    StartTimer().Execute();
    EXPECT_FALSE(Allows(StartTimer())) << "once";
    Tick(Ticks(50s)).Execute();
    EXPECT_EQ(level->RemainingTimeInSeconds(), 50);
    EXPECT_FALSE(Allows(Finished())) << "time is left";
    // A tick may arrive exactly at zero or overshoot it. Both must count as out of time, and the
    // remaining seconds must read 0, not -3.
    for (const Ticks last : {Ticks(0s), Ticks(-3s)}) {
        SCOPED_TRACE(last.count());
        level = SetUpLevel("AAAXXX", "X3", 60);
        StartTimer().Execute();
        ASSERT_TRUE(Allows(Tick(last)));
        Tick(last).Execute();
        EXPECT_TRUE(level->IsOutOfTime());
        EXPECT_EQ(level->RemainingTimeInSeconds(), 0);
        EXPECT_FALSE(Allows(Tick(Ticks(1s)))) << "the next tick is refused";
        // Running out of time does not itself fail the level, so a collect still goes through
        // before the finishing command. It accounts for the numbers below: 6 items less one leave
        // 5, and X3 less one leaves a target of 2.
        Collect(*level, 'X');
        Finished().Execute();
        EXPECT_TRUE(level->IsLevelFailed());
        const auto lose = TRMLevelDataAnalytics(level).AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Lose);
        EXPECT_EQ(std::get<std::string>(lose->at("lose_condition")), "timer");
        EXPECT_EQ(Number(*lose, "item_left"), 5);
        EXPECT_EQ(Number(*lose, "target_left"), 2);
    }

    // A solved level is never also failed by the clock.
    level = SetUpLevel("AAAXXX", "X3", 60);
    StartTimer().Execute();
    // Brings the clock to zero first, so that being solved is what refuses the finishing command
    // and not time left over.
    Tick(Ticks(0s)).Execute();
    SetSolved(*level);
    EXPECT_FALSE(Allows(Finished()));
}

TEST_F(TRMPlayCommandsTest, EveryCommandHasItsAccessorsAndARefusedOneThrows) {
    StartTriple();
    CommandService& commands = Commands();
    using Ext = std::function<VTCommand<>&()>;
    struct Case {
        const char* name;
        Ext get;
        std::function<void()> execute;
    };
    // A model that belongs to no level. It is made once and captured by reference, so repeated
    // accessor calls pass the same pointer and count as equal parameters.
    const auto item = std::make_shared<GameItemModel>();
    const std::vector<std::shared_ptr<GameItemModel>> items{item};
    const std::vector<Case> cases{
        {"TRMSetupLevelCommand", [&]() -> VTCommand<>& { return TRMSetupLevelCommandExtensions::GetTRMSetupLevelCommand(commands, std::shared_ptr<TRMLevelData>()); },
         [&] { TRMSetupLevelCommandExtensions::ExecuteTRMSetupLevelCommand(commands, std::shared_ptr<TRMLevelData>()); }},
        {"TRMStartLevelCommand", [&]() -> VTCommand<>& { return TRMStartLevelCommandExtensions::GetTRMStartLevelCommand(commands); },
         [&] { TRMStartLevelCommandExtensions::ExecuteTRMStartLevelCommand(commands); }},
        {"TRMCollectItemCommand", [&]() -> VTCommand<>& { return TRMCollectItemCommandExtensions::GetTRMCollectItemCommand(commands, item); },
         [&] { TRMCollectItemCommandExtensions::ExecuteTRMCollectItemCommand(commands, item); }},
        {"TRMLoseLevelCommand", [&]() -> VTCommand<>& { return TRMLoseLevelCommandExtensions::GetTRMLoseLevelCommand(commands); },
         [&] { TRMLoseLevelCommandExtensions::ExecuteTRMLoseLevelCommand(commands); }},
        {"TRMRemoveItemFromObjectives",
         [&]() -> VTCommand<>& { return TRMRemoveItemFromObjectivesExtensions::GetTRMRemoveItemFromObjectives(commands, TRMGameItemType::Item1, 1); },
         [&] { TRMRemoveItemFromObjectivesExtensions::ExecuteTRMRemoveItemFromObjectives(commands, TRMGameItemType::Item1, 1); }},
        {"TRMAddItemToObjectives", [&]() -> VTCommand<>& { return TRMAddItemToObjectivesExtensions::GetTRMAddItemToObjectives(commands, items); },
         [&] { TRMAddItemToObjectivesExtensions::ExecuteTRMAddItemToObjectives(commands, items); }},
        {"TRMWinLevelCommand", [&]() -> VTCommand<>& { return TRMWinLevelCommandExtensions::GetTRMWinLevelCommand(commands); },
         [&] { TRMWinLevelCommandExtensions::ExecuteTRMWinLevelCommand(commands); }},
        {"TRMTimerTickCommand", [&]() -> VTCommand<>& { return TRMTimerTickCommandExtensions::GetTRMTimerTickCommand(commands, Ticks(5s)); },
         [&] { TRMTimerTickCommandExtensions::ExecuteTRMTimerTickCommand(commands, Ticks(5s)); }},
        {"TRMTimerFinishedCommand", [&]() -> VTCommand<>& { return TRMTimerFinishedCommandExtensions::GetTRMTimerFinishedCommand(commands); },
         [&] { TRMTimerFinishedCommandExtensions::ExecuteTRMTimerFinishedCommand(commands); }},
        {"TRMMagnetBoosterCommand", [&]() -> VTCommand<>& { return TRMMagnetBoosterCommandExtensions::GetTRMMagnetBoosterCommand(commands); },
         [&] { TRMMagnetBoosterCommandExtensions::ExecuteTRMMagnetBoosterCommand(commands); }},
        {"TRMShuffleBoosterCommand", [&]() -> VTCommand<>& { return TRMShuffleBoosterCommandExtensions::GetTRMShuffleBoosterCommand(commands); },
         [&] { TRMShuffleBoosterCommandExtensions::ExecuteTRMShuffleBoosterCommand(commands); }},
        {"TRMTimeFreezeCommand", [&]() -> VTCommand<>& { return TRMTimeFreezeCommandExtensions::GetTRMTimeFreezeCommand(commands, 10); },
         [&] { TRMTimeFreezeCommandExtensions::ExecuteTRMTimeFreezeCommand(commands, 10); }},
        {"TRMTimeFreezeEndedCommand", [&]() -> VTCommand<>& { return TRMTimeFreezeEndedCommandExtensions::GetTRMTimeFreezeEndedCommand(commands); },
         [&] { TRMTimeFreezeEndedCommandExtensions::ExecuteTRMTimeFreezeEndedCommand(commands); }},
        {"TRMAddExtraTimeBoosterCommand",
         [&]() -> VTCommand<>& { return TRMAddExtraTimeBoosterCommandExtensions::GetTRMAddExtraTimeBoosterCommand(commands, 30); },
         [&] { TRMAddExtraTimeBoosterCommandExtensions::ExecuteTRMAddExtraTimeBoosterCommand(commands, 30); }},
        {"TRMResetTrayItemsCommand", [&]() -> VTCommand<>& { return TRMResetTrayItemsCommandExtensions::GetTRMResetTrayItemsCommand(commands); },
         [&] { TRMResetTrayItemsCommandExtensions::ExecuteTRMResetTrayItemsCommand(commands); }},
    };
    // Ties the table to its expected length, so adding or dropping a row means changing this
    // number as well.
    ASSERT_EQ(cases.size(), 15u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VTCommand<>& command = c.get();
        // Calls the accessor a second time and compares addresses, which shows that the service
        // keeps one command for one set of parameters.
        EXPECT_EQ(&c.get(), &command) << "equal parameters give the cached command";
        // Holds because no level has been set up in this test so far; the set-up further down has
        // to stay after this loop.
        EXPECT_FALSE(command.CanExecute()) << "nothing to do without a level";
        EXPECT_THROW(c.execute(), CommandCantExecuteException);
    }

    // Register hears every later execution of its command.
    int heard = 0;
    // Registered before the level exists and without naming an item, so the handler has to hear
    // collects of different models. One A and one X make 2, and the X2 goal is still open at 1, so
    // the level does not end in between.
    TRMCollectItemCommandExtensions::RegisterTRMCollectItemCommand(commands,
                                                                   [&](const TRMCollectItemCommand::Result&, const CommandContext&) { ++heard; });
    const auto level = SetUpLevel("AXX", "X2");
    Collect(*level, 'A');
    Collect(*level, 'X');
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace parlor::triplematch
