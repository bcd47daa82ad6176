/*
 * Tests the rules of an arrows level from set-up to report: how attempts, the clock and the last
 * arrow decide it, and what a refused command says. Two tests look at the config and the time
 * limit alone; the others set a level up through the fixture and drive it by commands. They read
 * the results from the shared level model, from the status of a check and from the record of a
 * run. A loss by time takes two steps: the clock reaches 0 s, and a later tap ends the level.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Minigames/ArrowsAway/Commands/ARAAddExtraTimeCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARALoseLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAUpdateTimerCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAWinLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "Game/Minigames/ArrowsAway/Managers/ARALevelDataAnalytics.h"
#include "game/Game/Minigames/ArrowsAway/ARALevelFixture.h"

namespace parlor::arrowsaway {
namespace {

using namespace std::chrono_literals;
using test::MakeLevel;
using test::WallLevel;
using test::Cells;
using Ticks = ITimerData::TimeSpan;

class ARACommandsTest : public test::ARALevelTest {
protected:
    // Sets the remaining time through the update command, so the clock can be put at any value
    // without waiting.
    void SetTime(Ticks left) { ARAUpdateTimerCommandExtensions::ExecuteARAUpdateTimerCommand(Commands(), left); }
    ARAAddExtraTimeCommand& ExtraTime(int seconds) { return ARAAddExtraTimeCommandExtensions::GetARAAddExtraTimeCommand(Commands(), seconds); }
};

TEST(ARAConfigTest, ADefaultConfigGivesThreeAttemptsAndCellSizeOneAndIgnoresOverrides) {
    ARAConfig config;
    // The JSON names the object and its type but no value, so what the getters return are the
    // defaults.
    config.ReadJson({{"$id", "a7a00000aa0040008000000000000001"}, {"$type", "ARAConfig"}});
    EXPECT_EQ(config.DefaultMistakesCount(), 3);
    EXPECT_FLOAT_EQ(config.CellSize(), 1.0f);
    // Tries both spellings of the key. The underscored one does work as config data, as the set-up
    // test shows with 4 attempts, so here it is the override path that ignores it.
    config.ApplyOverrides({{"_defaultMistakesCount", 9}, {"_cellSize", 2.5}, {"DefaultMistakesCount", 9}});
    EXPECT_EQ(config.DefaultMistakesCount(), 3);
    EXPECT_FLOAT_EQ(config.CellSize(), 1.0f);
}

TEST(ARAConfigTest, ATimeLimitOfZeroOrLessIsUntimed) {
    // Covers both sides of the border: 0 is still untimed and 1 is the first timed value.
    for (const int limit : {-5, 0, 1, 90}) {
        SCOPED_TRACE(limit);
        ARAModelContainer level;
        // Asked before level data is assigned, so the check has to cope with a null pointer.
        EXPECT_FALSE(level.IsTimeBasedLevel()) << "no level data";
        level.LevelData = WallLevel(limit);
        EXPECT_EQ(level.IsTimeBasedLevel(), limit > 0);
    }
}

TEST_F(ARACommandsTest, TheSetUpBuildsTheGridWithTheConfigsAttemptsAndTheLevelsTime) {
    // A value other than the default of 3 shows that the attempts come from the config.
    StartArrows({{"_defaultMistakesCount", 4}});
    const auto level = SetUpLevel(WallLevel(45));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->AttemptsLeft, 4);
    EXPECT_EQ(level->AttemptsTotal, 4);
    EXPECT_EQ(level->Grid->Arrows().size(), 4u);
    // An arrow's id is its index in the level data, so the tests can name arrows by their place in
    // the list.
    EXPECT_EQ(level->Grid->Arrows()[3]->Id, 3);
    EXPECT_EQ(level->InitialTimeInSeconds(), 45);
    EXPECT_EQ(level->RemainingTimeInSeconds(), 45);
    // The time is filled in but the clock stands; running out of time has no effect until it is
    // started.
    EXPECT_FALSE(level->HasTimerStarted());
    EXPECT_TRUE(level->CanPlay());
    // Asks for a second set-up while the first level is still loaded, which must be refused and
    // not replace the level in play.
    auto& again = ARASetupLevelCommandExtensions::GetARASetupLevelCommand(Commands(), WallLevel());
    EXPECT_EQ(Check(again)->ReasonMessage, ARASetupLevelCommand::AlreadySetUpMessage);
}

TEST_F(ARACommandsTest, TapsLaunchFreeArrowsChargeTheFirstBlockedTapAndEndTheLevel) {
    StartArrows();
    // One row is a level, a change made to it, the taps and the state expected afterwards. The
    // probe is one more tap that is checked but not run, so it shows the refusal without changing
    // the counts.
    struct Case {
        const char* name;
        std::shared_ptr<ARALevelData> level;
        // Runs after the set-up, because it edits the finished model rather than the level data.
        std::function<void(ARAModelContainer&)> before;
        std::vector<int> taps;
        int attempts;
        bool solved, failed;
        // Both speak of the last tap in the row alone. Without taps the record stays empty and
        // both are false.
        bool lastWins, lastLoses;
        // A tap checked at the end, and what its check says.
        int probe;
        bool probeAllowed;
        // An empty text goes with an allowed tap and also with a repeated tap on a blocked arrow.
        // In the row about two taps on one arrow the probe is that second tap.
        const char* probeText;
    };
    const auto none = [](ARAModelContainer&) {};
    const Case cases[] = {
        {"three blocked taps on three arrows fail the level", WallLevel(), none, {0, 1, 2}, 0, false, true, false, true, 3, false,
         "Level is either lost: True or solved: False"},
        {"two blocked taps on one arrow cost one attempt", WallLevel(), none, {0}, 2, false, false, false, false, 0, false, ""},
        // The win's end of the level drops the container.
        {"the last free arrow wins", MakeLevel(3, 1, {{{2, 0}, {1, 0}}}), none, {0}, 3, true, false, true, false, 0, false,
         "Level not loaded"},
        {"a solved level", WallLevel(), [](ARAModelContainer& l) { l.SetIsLevelSolved(true); }, {}, 3, true, false, false, false, 3,
         false, "Level is either lost: False or solved: True"},
        {"a launch frees the arrows behind it", WallLevel(), [](ARAModelContainer& l) { l.ShowGrid = true; }, {3, 0}, 3, false, false,
         false, false, 1, true, ""},
        {"an unknown arrow", WallLevel(), none, {}, 3, false, false, false, false, 9, false, "Arrow not found."},
        {"a timed level whose clock has not started does not lose at 0 s", WallLevel(60),
         [this](ARAModelContainer&) { SetTime(0s); }, {0, 1}, 1, false, false, false, false, 2, true, ""},
        {"a started clock at 0 s loses on the next tap", WallLevel(60),
         [this](ARAModelContainer& l) {
             l.SetHasTimerStarted(true);
             // Setting the time does not lose the level by itself. The tap that follows does, and
             // being blocked it also takes the attempts from 3 to 2.
             SetTime(0s);
         },
         {0}, 2, false, true, false, true, 3, false, "Level is either lost: True or solved: False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held for the whole row, so the model can still be read after a win has dropped it from
        // the container service.
        const auto level = SetUpLevel(c.level);
        c.before(*level);
        // Comes after the row's own edits, which bypass the commands, and before the first tap is
        // checked.
        Changed();
        ChainRun last;
        for (const int id : c.taps) {
            // Overwritten on each pass, so the checks below see the last tap. Three blocked taps
            // on different arrows go 3, 2, 1, 0, and the third one must carry the loss.
            last = TapArrow(id);
            EXPECT_TRUE(last.ran) << "tap " << id;
        }
        EXPECT_EQ(level->AttemptsLeft, c.attempts);
        EXPECT_EQ(level->IsLevelSolved(), c.solved);
        EXPECT_EQ(level->IsLevelFailed(), c.failed);
        EXPECT_EQ(last.Has<ARAWinLevelCommandResult>(), c.lastWins);
        EXPECT_EQ(last.Has<ARALoseLevelCommandResult>(), c.lastLoses);
        EXPECT_FALSE(level->ShowGrid) << "no case leaves the helper lines on";
        auto& probe = Tap(c.probe);
        const auto status = Check(probe);
        EXPECT_EQ(probe.CanExecute(), c.probeAllowed);
        EXPECT_EQ(status->ReasonMessage, c.probeText);
    }
}

TEST_F(ARACommandsTest, ARepeatedBlockedTapIsRefusedNamingItsBlockerAndCell) {
    StartArrows();
    const auto level = SetUpLevel(WallLevel());
    ASSERT_TRUE(TapArrow(0).ran);
    const auto status = Check(Tap(0));
    EXPECT_FALSE(Tap(0).CanExecute());
    EXPECT_TRUE(status->IsBlocked);
    EXPECT_EQ(status->BlockerId, 3);
    // Arrow 0 flies along row 0 and meets the wall in column 4, so the status holds the cell that
    // was hit, not the arrow's own head.
    EXPECT_EQ(status->HitPosition, (Vector2Int{4, 0}));
    // The blocked flag, the blocker and the cell say it all; there is no text to show.
    EXPECT_TRUE(status->ReasonMessage.empty());
    // Set by the first blocked tap. It marks the arrow as charged, so the attempts stay at 2.
    EXPECT_TRUE(level->Grid->GetArrowById(0)->AllowMistakes);
    EXPECT_EQ(level->AttemptsLeft, 2);

    // With the container gone the check has no level to read and must answer with a message.
    containers->DestroyContainer<ARAModelContainer>();
    EXPECT_EQ(Check(Tap(0))->ReasonMessage, ARATapCommand::NotLoadedMessage);
}

TEST_F(ARACommandsTest, ALevelIsLostOnceAndExtraTimeReopensATimeOutOnly) {
    StartArrows();
    // Out of attempts, then the started clock runs out: no second loss.
    auto level = SetUpLevel(WallLevel(60));
    level->SetHasTimerStarted(true);
    // Three blocked arrows use up the three attempts, so the level is lost before the clock is
    // touched.
    for (const int id : {0, 1, 2}) TapArrow(id);
    ASSERT_TRUE(level->IsLevelFailed());
    SetTime(0s);
    auto& lose = ARALoseLevelCommandExtensions::GetARALoseLevelCommand(Commands());
    // A level that has failed refuses a second loss, although the clock now gives another reason
    // for one.
    EXPECT_FALSE(Allows(lose));
    ASSERT_TRUE(Allows(ExtraTime(20)));
    ExtraTime(20).Execute();
    EXPECT_EQ(level->RemainingTimeInSeconds(), 20);
    // Two causes are at work, and the seconds remove just one of them: attempts are still 0.
    EXPECT_TRUE(level->IsLevelFailed()) << "still out of attempts";

    // A time-out alone: the seconds re-open the level.
    level = SetUpLevel(WallLevel(60));
    level->SetHasTimerStarted(true);
    SetTime(0s);
    // Costs one of three attempts, so time is the sole cause of this loss and extra time can undo
    // it.
    ASSERT_TRUE(TapArrow(0).ran);
    ASSERT_TRUE(level->IsLevelFailed());
    ASSERT_TRUE(Allows(ExtraTime(15)));
    ExtraTime(15).Execute();
    EXPECT_EQ(level->RemainingTimeInSeconds(), 15);
    EXPECT_FALSE(level->IsLevelFailed());
    EXPECT_TRUE(Allows(Tap(3)));

    // Refused at 0 s and on an untimed level.
    EXPECT_FALSE(Allows(ExtraTime(0)));
    // The level before was timed and took 15 s, so the refusal of 0 was due to the amount. Here 20
    // s are refused because the level has no clock.
    SetUpLevel(WallLevel());
    EXPECT_FALSE(Allows(ExtraTime(20)));
}

TEST_F(ARACommandsTest, TheLevelReportCountsTriesBoostersAndArrowsExited) {
    StartArrows();
    auto ten = MakeLevel(10, 2, {});
    // Cells are numbered row by row in a grid 10 wide: arrow 5 has its head in cell 5, which is
    // (5, 0), and its tail in cell 15, which is (5, 1).
    for (int x = 0; x < 10; ++x) ten->Arrows.push_back(ArrowData({x, x + 10}));  // each points down and is free
    const auto level = SetUpLevel(ten);
    TapArrow(0);
    TapArrow(5);
    // Taken from the grid without a tap, yet it counts as exited: 10 - 2 launched - 1 removed
    // leaves 7, and 10 - 7 = 3.
    level->Grid->RemoveArrow(level->Grid->GetArrowById(7));  // as the eraser does
    // An empty set of boosters has to be reported as an empty JSON object, not as an empty text.
    ARALevelDataAnalytics none(level, {});
    const auto lose = *none.AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Lose);
    // The get throws if the value is stored under another type, so the type of each parameter is
    // checked along with its number.
    EXPECT_EQ(std::get<std::int64_t>(lose.at("arrows_remaining")), 7);
    EXPECT_EQ(std::get<std::int64_t>(lose.at("arrows_exited")), 3);
    EXPECT_EQ(std::get<std::string>(lose.at("boosters_used")), "{}");

    level->AttemptsLeft = 2;
    ARALevelDataAnalytics used(level, {{"Booster_Hint", 2}, {"Booster_Eraser", 1}});
    const auto win = *used.AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Win);
    EXPECT_EQ(std::get<std::int64_t>(win.at("tries_remaining")), 2);
    // The names come out in alphabetical order, although the hint was passed first.
    EXPECT_EQ(std::get<std::string>(win.at("boosters_used")), R"({"Booster_Eraser":1,"Booster_Hint":2})");
    // A win leaves no arrows to count, so the key is left out rather than sent as 0.
    EXPECT_FALSE(win.contains("arrows_remaining"));
}

}  // namespace
}  // namespace parlor::arrowsaway
