/*
 * Plays the triple match booster commands against small levels written as strings, where a letter
 * is an item kind and "A6 B3" asks for six A and three B. A test starts triple match, sets up a
 * level and brings it into a state by collecting items, by setting its end flags or by running the
 * timer commands. It then asks a command's check, executes the command, and reads goals, tray and
 * field back as strings. The last test sends the same kind of requests through the general booster
 * command, which wraps the refusals.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Commands/TRMAddExtraTimeBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMMagnetBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMResetTrayItemsCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMShuffleBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMStartLevelCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimeFreezeCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimeFreezeEndedCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerFinishedCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerTickCommand.h"
#include "Game/Modules/Booster/ApplyBoosterCommand.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "game/Game/Minigames/TripleMatch/TRMLevelFixture.h"

namespace parlor::triplematch {
namespace {

using namespace std::chrono_literals;
using Ticks = ITimerData::TimeSpan;
using test::Kind;

class TRMBoosterCommandsTest : public test::TRMLevelTest {
protected:
    // The draw is fixed so that a tie between kinds has a known outcome. The source also checks
    // the range it is asked for, since the draws of 50 and 51 in the cases sit on the two sides of
    // an even split only while the total is 100. The lambda copies draw because it is called after
    // this method has returned.
    TRMMagnetBoosterCommand& Magnet(std::int32_t draw = 0) {
        auto& magnet = TRMMagnetBoosterCommandExtensions::GetTRMMagnetBoosterCommand(Commands());
        magnet.SetRandomSource([draw](std::int32_t total) {
            EXPECT_EQ(total, 100);
            return draw;
        });
        return magnet;
    }
    TRMResetTrayItemsCommand& Reset() { return TRMResetTrayItemsCommandExtensions::GetTRMResetTrayItemsCommand(Commands()); }
    TRMAddExtraTimeBoosterCommand& ExtraTime(std::int32_t seconds) {
        return TRMAddExtraTimeBoosterCommandExtensions::GetTRMAddExtraTimeBoosterCommand(Commands(), seconds);
    }
    TRMTimeFreezeCommand& Freeze() { return TRMTimeFreezeCommandExtensions::GetTRMTimeFreezeCommand(Commands(), 15); }
    TRMTimeFreezeEndedCommand& FreezeEnded() { return TRMTimeFreezeEndedCommandExtensions::GetTRMTimeFreezeEndedCommand(Commands()); }
    // A timed level whose clock ran out and failed it.
    void RunOutOfTime(TRMModelContainer& level, Ticks last) {
        TRMStartLevelCommandExtensions::ExecuteTRMStartLevelCommand(Commands());
        // The tick stores the time left, even when it is below zero, and that value still matters
        // after the loss because extra time is added to it.
        TRMTimerTickCommandExtensions::ExecuteTRMTimerTickCommand(Commands(), last);
        TRMTimerFinishedCommandExtensions::ExecuteTRMTimerFinishedCommand(Commands());
        ASSERT_TRUE(level.IsLevelFailed());
    }
    // The boosters applied here work without additional data, so the pointer is empty.
    ApplyBoosterCommand& Apply(const SerializableGuid& booster) {
        return ApplyBoosterCommandExtensions::GetApplyBoosterCommand(Commands(), booster, std::shared_ptr<BoosterAdditionalDataBase>());
    }
};

// The cases pin down the choice. The goal kind with more items in the tray wins, with an empty
// tray the larger count does, and equals are settled by the draw. The magnet then takes the tray's
// items of that kind first and fills up to three from the field.
TEST_F(TRMBoosterCommandsTest, TheMagnetCompletesATripleOfTheBestGoalKind) {
    StartTriple();
    struct Case {
        const char* name;
        const char* field;
        const char* objectives;
        const char* collects;
        std::int32_t draw;
        char chosen;
        // Together they make three unless the field runs short, as with the two A of "AABBB",
        // where they are 0 and 2.
        std::size_t fromTray, fromField;
        const char* goals;
        const char* tray;
    };
    // Tray items were already counted when they were collected, so only the items from the field
    // lower a goal. In the first case AAB turns A6 B3 into A4 B2. The magnet then takes two A from
    // the tray and one from the field, so A ends at 3 and not at 1, and B stays in the tray.
    const Case cases[] = {
        {"A with 2 in the tray beats B with 1: one more A", "AAAAAABBBX", "A6 B3", "AAB", 0, 'A', 2, 1, "A3 B2", "B"},
        {"nothing in the tray: the largest count, three from the field", "AAAAAABBB", "A6 B3", "", 0, 'A', 0, 3, "A3 B3", ""},
        {"a tie goes to the later kind on a draw above 50", "AAABBB", "A3 B3", "", 51, 'B', 0, 3, "A3", ""},
        {"a tie stays with the earlier kind on a draw of 50", "AAABBB", "A3 B3", "", 50, 'A', 0, 3, "B3", ""},
        {"a tie in the tray is settled the same way", "AAABBBX", "A3 B3 X1", "AB", 99, 'B', 1, 2, "A2 X1", "A"},
        {"too few on the field: what there is", "AABBB", "A2 B1", "", 0, 'A', 0, 2, "B1", ""},
        {"counted past the remaining count finishes at 0", "AAAXXX", "A2 X3", "A", 0, 'A', 1, 2, "X3", ""},
        {"counted past the first objective counts against the next", "AAAAAX", "A2 A3", "", 0, 'A', 0, 3, "A2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto level = SetUpLevel(c.field, c.objectives);
        CollectAll(*level, c.collects);
        // Taken after the collects, so that the size check further down counts only what the
        // magnet removed.
        const std::string fieldBefore = Field(*level);
        auto& magnet = Magnet(c.draw);
        std::shared_ptr<const TRMMagnetBoosterCommand::Status> status;
        // The check itself makes the choice and reports it in the status, which lets the test
        // compare kind and items before Execute changes the level.
        ASSERT_TRUE(magnet.CanExecute(status, true));
        EXPECT_EQ(status->CollectedItemType, Kind(c.chosen));
        EXPECT_EQ(status->CollectedModelsFromTray.size(), c.fromTray);
        ASSERT_EQ(status->CollectedModels.size(), c.fromField);
        // The first ones of the kind, in field order.
        std::vector<std::shared_ptr<GameItemModel>> firstOnes;
        for (const auto& item : level->Items)
            if (item->ItemType == Kind(c.chosen) && firstOnes.size() < c.fromField) firstOnes.push_back(item);
        // This compares pointers, so a different item of the same kind would not pass.
        EXPECT_EQ(status->CollectedModels, firstOnes);
        magnet.Execute();
        EXPECT_EQ(Goals(*level), c.goals);
        EXPECT_EQ(Tray(*level), c.tray);
        EXPECT_EQ(Field(*level).size(), fieldBefore.size() - c.fromField);
        EXPECT_TRUE(level->CanPlay());
    }

    // Refused once the level is over, and with no objective left to choose.
    auto level = SetUpLevel("AAAB", "A3");
    SetFailed(*level);
    EXPECT_FALSE(Allows(Magnet()));
    // The flag is taken back before the objectives are cleared, so the second refusal can come
    // only from the missing objectives.
    SetFailed(*level, false);
    level->Objectives.clear();
    EXPECT_FALSE(Allows(Magnet()));
    level = SetUpLevel("AAAB", "A3");
    Magnet().Execute();
    EXPECT_TRUE(level->IsLevelSolved()) << "the last objective finished by the magnet wins";
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(TRMBoosterCommandsTest, ResetTrayReturnsTheTrayAndGivesEachObjectiveBackOnlyWhatItCounted) {
    StartTriple();
    struct Case {
        const char* name;
        const char* objectives;
        const char* collects;
        const char* goalsBefore;
        const char* goalsAfter;
    };
    // Two A do not always give back two. With "A1 A3 B3" the first A finishes A1 and the second
    // lowers A3 to A2, so the reset raises it by one, to A3. With "A2 A3 B3" both went to the
    // finished A2, and A3 stays as it is.
    const Case cases[] = {
        {"A, A and B raise A by 2 and B by 1", "A6 B3", "AAB", "A4 B2", "A6 B3"},
        {"items of a finished objective raise no later one", "A2 A3 B3", "AAB", "A3 B2", "A3 B3"},
        {"an item counted by the next objective goes back to it", "A1 A3 B3", "AAB", "A2 B2", "A3 B3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto level = SetUpLevel("AAAAAABBBX", c.objectives);
        CollectAll(*level, c.collects);
        ASSERT_EQ(Goals(*level), c.goalsBefore);
        EXPECT_FALSE(Allows(Reset())) << "only after a loss";
        // Three items are far from filling the tray, so the loss is set directly.
        SetFailed(*level);
        Reset().Execute();
        EXPECT_EQ(Goals(*level), c.goalsAfter);
        EXPECT_EQ(Tray(*level), "");
        // The collects take the first two A and the first B out of AAAAAABBBX. That leaves
        // AAAABBX, and AAB is appended.
        EXPECT_EQ(Field(*level), "AAAABBXAAB") << "the tray's kinds at the end of the field, in the tray's order";
        EXPECT_TRUE(level->CanPlay());
    }
    // A level that overflowed takes its items back the same way and plays on.
    const auto level = SetUpLevel("AABBCCDXXX", "X3");
    // Two A, two B, two C and one D fill the seven slots without a triple, which is the loss by
    // overflow.
    CollectAll(*level, "AABBCCD");
    ASSERT_TRUE(level->IsLevelFailed());
    Reset().Execute();
    EXPECT_EQ(Field(*level), "XXXAABBCCD");
    EXPECT_EQ(level->ElementsCountInTray(), 0);
}

// A loss has one of two causes here, a clock that ran out or a full tray with time left. Each
// booster accepts one cause and refuses the other.
TEST_F(TRMBoosterCommandsTest, ExtraTimeAndResetTrayEachRevivesOnlyItsOwnLoss) {
    StartTriple();
    auto level = SetUpLevel("AAXXX", "X3", 60);
    RunOutOfTime(*level, Ticks(-2s));
    EXPECT_FALSE(Allows(ExtraTime(0))) << "0 s is refused";
    EXPECT_FALSE(Allows(Reset())) << "out of time, only extra time";
    ExtraTime(30).Execute();
    EXPECT_EQ(level->RemainingTime(), Ticks(28s)) << "added to what was left, at most 30 s";
    EXPECT_TRUE(level->CanPlay());
    EXPECT_FALSE(Allows(ExtraTime(30))) << "not while the level plays";

    level = SetUpLevel("AABBCCDXXX", "X3", 60);
    TRMStartLevelCommandExtensions::ExecuteTRMStartLevelCommand(Commands());
    // No tick is sent after the start, so the clock cannot be the cause of this loss.
    CollectAll(*level, "AABBCCD");
    ASSERT_TRUE(level->IsLevelFailed());
    EXPECT_FALSE(Allows(ExtraTime(30))) << "time is left: the tray failed";
    EXPECT_TRUE(Allows(Reset()));
}

TEST_F(TRMBoosterCommandsTest, TheTimeFreezeNeedsARunningTimerAndEndsOnce) {
    StartTriple();
    // Asked before SetUpLevel, while there is no level container yet.
    EXPECT_EQ(RefusalNow(FreezeEnded()), "Model Container is null");
    const auto level = SetUpLevel("AAAXXX", "X3", 60);
    // A time limit of 60 is not enough. The timer counts as started only after the start command
    // has run.
    EXPECT_EQ(RefusalNow(Freeze()), "Level timer not started");
    TRMStartLevelCommandExtensions::ExecuteTRMStartLevelCommand(Commands());
    EXPECT_EQ(RefusalNow(FreezeEnded()), "Level timer is not frozen");
    Freeze().Execute();
    EXPECT_TRUE(level->IsFrozen());
    EXPECT_EQ(RefusalNow(Freeze()), "Level timer is already frozen");
    FreezeEnded().Execute();
    EXPECT_FALSE(level->IsFrozen());
    EXPECT_EQ(RefusalNow(FreezeEnded()), "Level timer is not frozen");
    // The timer runs and is not frozen at this point, so the refusals that follow come from the
    // end flags alone. The message reports both flags, which is why the failed one is cleared
    // before the solved one is set.
    SetFailed(*level);
    EXPECT_EQ(RefusalNow(Freeze()), "Level is either lost: True or solved: False");
    SetFailed(*level, false);
    SetSolved(*level);
    EXPECT_EQ(RefusalNow(Freeze()), "Level is either lost: False or solved: True");
    EXPECT_FALSE(Allows(TRMShuffleBoosterCommandExtensions::GetTRMShuffleBoosterCommand(Commands())));
}

TEST_F(TRMBoosterCommandsTest, TheBoosterDispatchAppliesTheCommandsAndPassesOnTheirRefusal) {
    StartTriple();
    const auto level = SetUpLevel("AAAXXX", "X3", 60);
    // The dispatch puts its own prefix before the reason of the command. RefusalNow gives an empty
    // string for a command that may run, which the next check relies on.
    EXPECT_EQ(RefusalNow(Apply(BoosterConfigConstants::Booster_TimeFreeze)), "Can't apply booster: Level timer not started");
    TRMStartLevelCommandExtensions::ExecuteTRMStartLevelCommand(Commands());
    ASSERT_EQ(RefusalNow(Apply(BoosterConfigConstants::Booster_TimeFreeze)), "");
    Apply(BoosterConfigConstants::Booster_TimeFreeze).Execute();
    EXPECT_TRUE(level->IsFrozen());
    EXPECT_EQ(RefusalNow(Apply(BoosterConfigConstants::Booster_TimeFreeze)), "Can't apply booster: Level timer is already frozen");

    ASSERT_EQ(RefusalNow(Apply(BoosterConfigConstants::Booster_Shuffle)), "");
    Apply(BoosterConfigConstants::Booster_Shuffle).Execute();
    // The reset gives no reason of its own, so just the prefix is left. That still differs from
    // the empty string of an allowed command.
    EXPECT_EQ(RefusalNow(Apply(BoosterConfigConstants::Booster_RestoreAttempts)), "Can't apply booster: ") << "a reset before a loss";
    CollectAll(*level, "XAA");
    SetFailed(*level);
    Apply(BoosterConfigConstants::Booster_RestoreAttempts).Execute();
    // Collecting X, A, A from AAAXXX leaves AXX, and the reset appends XAA. The result also shows
    // that the earlier shuffle left the order of the items as it was. Only the X had counted, so
    // X2 goes back to X3.
    EXPECT_EQ(Field(*level), "AXXXAA");
    EXPECT_EQ(Goals(*level), "X3");
}

}  // namespace
}  // namespace parlor::triplematch
