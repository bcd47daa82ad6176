/*
 * Checks what winning a level changes: progression index, counters, stars, rewards, ad slot, daily
 * goals, the returned life and the end of the level. The fixture queues three column-sort levels
 * that differ in reward flag and difficulty; a test adjusts these configs before Start(), then
 * starts a level and wins it. WinWithResult runs the win and hands back its result, which the
 * tests compare with the meta model and the inventory. The later tests cover the order of the
 * steps, a step that throws, a refused grant and counters at their upper limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/AdsReward/CreateAdRewardSlotCommand.h"
#include "Game/Modules/DailyGoalsEvent/ApplyDailyGoalsProgressCommand.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsEventModelContainer.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/DateService/IDateService.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/Lives/AddMinigameLifeCommand.h"
#include "Game/Modules/PersonalEvents/CheatForceStartPersonalEventCommand.h"
#include "Game/Modules/RedDot/AddRedDotCommand.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/FirstTryWinRules.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/RetryMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "support/TwoRodLevel.h"
#include "support/MetaGameFixture.h"

namespace parlor {
namespace {

using M = MiniGameType;
using C = ResourceConfigConstants;
using nlohmann::json;

// Both conditions are needed: the level gives a reward and exactly one start was counted. Zero
// attempts is not a first try either, since no start stands behind such a win.
TEST(FirstTryWinRulesTest, OnlyARewardedLevelWonOnItsFirstStart) {
    struct Case {
        bool skip;
        int attempts;
        bool firstTry;
    };
    for (const Case& c : std::vector<Case>{{false, 1, true}, {true, 1, false}, {false, 2, false}, {false, 0, false}})
        EXPECT_EQ(FirstTryWinRules::IsFirstTryWin(c.skip, c.attempts), c.firstTry) << c.skip << " " << c.attempts;
}


// Column sort plays a hard rewarded level, a reward-less tutorial level, then a normal level,
// whose difficulty has no rewards entry.
class LevelWinTest : public test::MetaGameTest {
protected:
    static constexpr const char* Hard = "7e000000-0000-4000-8000-0000000000c1";
    static constexpr const char* Tutorial = "7e000000-0000-4000-8000-0000000000c2";
    static constexpr const char* Plain = "7e000000-0000-4000-8000-0000000000c3";

    // Everything is queued as JSON before Start(), so a test can still change it, for example by
    // adding a reward to the list of the hard difficulty.
    LevelWinTest() {
        json levels = json::array();
        // The tutorial is marked hard on purpose for the checks below: hard has a reward
        // configured, so a tutorial that pays nothing shows that the skip flag decides and not the
        // difficulty.
        for (auto [id, skip, difficulty] : {std::tuple{Hard, false, "hard"}, std::tuple{Tutorial, true, "hard"},
                                            std::tuple{Plain, false, "normal"}}) {
            levelFiles.emplace_back(std::string("ColumnSort/ColumnSort_") + id + ".json",
                                    json{{"level_name", id}, {"seed", 3}, {"rods", parlor::test::TwoRods()}});
            levels.push_back({{"uuid", id}, {"skip_reward", skip}, {"difficulty", difficulty}, {"mini_game_type", "column_sort"}});
        }
        sequences.emplace_back("ColumnSortLevelsSequence",
                               json{{"sequence_name", "ColumnSortLevelsSequence"}, {"loop_from_level", 1}, {"levels", levels}});
        // Only the hard difficulty is listed, paying 25 coins. The normal level therefore has no
        // entry to find, which is a different case from a level that skips its reward.
        extraConfigs.push_back({"Rewards", "7e7e7e7e7e7e7e7e7e7e7e7e7e7e7e7e", "MinigameLevelRewardsConfig",
                                {{"LevelRewards",
                                  {{{"Difficulty", "hard"},
                                    {"Rewards", {{{"Config", C::Coins.ToString()}, {"Amount", 25}}}}}}}},
                                true});
        // The win's ad offer needs the ads config.
        extraConfigs.push_back({"AdServiceConfig", "ad5ad5ad5ad5ad5ad5ad5ad5ad5ad5ad", "AdServiceConfig", json::object(), true});
    }

    LevelProgressionModel& Levels() { return Meta()->LevelProgressionModel; }
    LevelProgressionSequenceModel& Column() { return *Levels().Find(M::ColumnSort); }
    void StartLevel() { StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Commands(), M::ColumnSort); }
    // Runs the win and returns the result passed to its callback. The callback writes to a local
    // variable by reference, so it has to run before the execute call returns.
    WinMinigameCommandResult WinWithResult() {
        std::optional<WinMinigameCommandResult> won;
        WinMinigameCommandExtensions::ExecuteWinMinigameCommand(
            Commands(), [&](const WinMinigameCommandResult& result, const CommandContext&) { won = result; });
        // A fatal assertion cannot be used in a function that returns a value. If the callback
        // never ran, the test is marked as failed here and goes on with a default result.
        EXPECT_TRUE(won.has_value());
        return won.value_or(WinMinigameCommandResult{});
    }
    const std::vector<AdsRewardSlotEntry>& AdSlots() { return Meta()->AdsRewardModel.RewardedAdSlots; }
    // Starts the game inside a daily-goals event of one goal: a column-sort win, paying 7 coins.
    void StartWithColumnGoalEvent() {
        // The goal and the event refer to each other by id, so both configs have to be queued
        // before Start(). The event itself is started afterwards, from the config that was loaded.
        constexpr const char* Event = "9e9e9e9e9e9e9e9e9e9e9e9e9e9e9e9e";
        constexpr const char* ColumnGoal = "9d9d9d9d9d9d9d9d9d9d9d9d9d9d9d9d";
        extraConfigs.push_back({"ColumnGoal", ColumnGoal, "DGEGoalConfig",
                                {{"BucketType", 0},
                                 {"Goal", {{"$type", "DGEWinLevelGoalConfig"}, {"MinigameType", 1}, {"Amount", 1}}},
                                 {"Reward", {{"Config", C::Coins.ToString()}, {"Amount", 7}}}}});
        extraConfigs.push_back({"Event", Event, "DGEEventConfig", {{"DurationSeconds", 3600}, {"GoalPool", {ColumnGoal}}}});
        Start();
        CheatForceStartPersonalEventCommandExtensions::ExecuteCheatForceStartPersonalEventCommand(
            Commands(), configService->GetConfig<DGEEventConfig>(Guid::Parse(Event)));
    }
};

TEST_F(LevelWinTest, ARewardedWinAdvancesCountsGrantsGivesTheLifeBackAndEndsTheLevel) {
    Start();
    StartLevel();
    // The start took one of the five lives. Seeing 4 here is what gives the 5 after the win its
    // meaning.
    ASSERT_EQ(Lives().GetCurrentLives(), 4);
    const WinMinigameCommandResult won = WinWithResult();
    EXPECT_EQ(won.JustWonMiniGame, M::ColumnSort);
    EXPECT_EQ(won.JustWonLevelIndex, 0);
    EXPECT_EQ(won.JustWonLevelDifficulty, LevelDifficulty::Hard);
    ASSERT_TRUE(won.Rewards.has_value());
    EXPECT_EQ(won.Rewards->Get(C::Coins).Amount, 25);

    // The index moves on to the next level while the result above still names level 0, the one
    // that was won.
    EXPECT_EQ(Column().CurrentLevelIndex, 1);
    EXPECT_EQ(Levels().TotalLevelsWon, 1);
    EXPECT_EQ(Levels().FirstTryWins, 1);
    EXPECT_EQ(Levels().TotalLevelStarsEarned, 1);
    EXPECT_EQ(Levels().UncollectedMainMenuStars, 1);
    EXPECT_EQ(Amount(C::Coins), 25);
    ASSERT_EQ(AdSlots().size(), 1u);
    EXPECT_EQ(AdSlots()[0].SlotId, AdRewardSlotId::WinScreenIncreaseReward);
    // The slot offers the same rewards that the win granted, so the two have to agree.
    EXPECT_EQ(AdSlots()[0].Rewards, *won.Rewards);
    EXPECT_EQ(Lives().GetCurrentLives(), 5);
    EXPECT_FALSE(Levels().CurrentlyPlayingSequenceEntry.has_value());
    // The win resets the attempts, so the first start of the next level counts as attempt 1 again.
    // Ending a level without a win leaves them alone.
    EXPECT_EQ(Column().AttemptCount, 0);
    EXPECT_EQ(RefusalNow(WinMinigameCommandExtensions::GetWinMinigameCommand(Commands())),
              WinMinigameCommand::NoLevelPlayingMessage)
        << "a win without a playing level counts nothing";
}

// Index 1 is the tutorial. Its win still raises TotalLevelsWon and the index, but it is left out
// of first-try wins, stars, coins and the ad slot.
TEST_F(LevelWinTest, ATutorialLevelAdvancesAndReturnsTheLifeButGrantsAndCountsNothingElse) {
    Start();
    Column().CurrentLevelIndex = 1;
    StartLevel();
    const WinMinigameCommandResult won = WinWithResult();
    EXPECT_FALSE(won.Rewards.has_value());
    EXPECT_EQ(Column().CurrentLevelIndex, 2);
    EXPECT_EQ(Levels().TotalLevelsWon, 1);
    EXPECT_EQ(Levels().FirstTryWins, 0);
    EXPECT_EQ(Levels().TotalLevelStarsEarned, 0);
    EXPECT_EQ(Levels().UncollectedMainMenuStars, 0);
    EXPECT_EQ(Amount(C::Coins), 0);
    EXPECT_TRUE(AdSlots().empty());
    EXPECT_EQ(Lives().GetCurrentLives(), 5);
    EXPECT_FALSE(Levels().CurrentlyPlayingSequenceEntry.has_value());
}

// Index 2 is the normal level. Missing rewards leave the result without any, but the level is not
// reward-less, so the star and the ad slot still come, the slot with an empty collection.
TEST_F(LevelWinTest, ADifficultyWithoutRewardsGrantsNothingYetStillOpensTheAdSlot) {
    Start();
    Column().CurrentLevelIndex = 2;
    StartLevel();
    const WinMinigameCommandResult won = WinWithResult();
    EXPECT_FALSE(won.Rewards.has_value());
    EXPECT_EQ(Levels().TotalLevelStarsEarned, 1);
    ASSERT_EQ(AdSlots().size(), 1u);
    EXPECT_TRUE(AdSlots()[0].Rewards.IsEmpty());
}

// The retry is a second start of the same level, so the count is 2 when the win looks at it.
TEST_F(LevelWinTest, AWinAfterARetryIsNoFirstTryWin) {
    Start();
    StartLevel();
    RetryMinigameCommandExtensions::ExecuteRetryMinigameCommand(Commands());
    ASSERT_EQ(Column().AttemptCount, 2);
    WinWithResult();
    EXPECT_EQ(Levels().FirstTryWins, 0);
    EXPECT_EQ(Levels().TotalLevelsWon, 1);
    // Five lives, minus one for the start, minus one for the retry, plus one for the win makes 4.
    EXPECT_EQ(Lives().GetCurrentLives(), 4) << "the retry's life comes back, the lost attempt's does not";
}

TEST_F(LevelWinTest, DuringInfiniteLivesTheStartTakesNoLifeAndTheWinGivesNoneBack) {
    Start();
    // Two lives leave room below the five, so a life wrongly given back would show as a change.
    SetLivesStamp(1800 * 2);  // two lives
    ASSERT_EQ(Lives().GetCurrentLives(), 2);
    ASSERT_TRUE(Grant(ResourceCollection{ResourceData(C::MinigameLifeEndless30min, 1)}));
    ASSERT_TRUE(Lives().IsInfiniteLivesModeActive());
    // Taken before the start, so the comparison at the end covers both the start and the win. The
    // stamp is what lives are counted from, so an unchanged stamp means none was taken or given.
    const VTTimestamp stamp = Meta()->LivesModel.LifeCreationStartedTimestamp;
    StartLevel();
    // Wins through the second win command, which must respect infinite lives as well.
    WinPreCommandArchitectureMinigameCommandExtensions::ExecuteWinPreCommandArchitectureMinigameCommand(Commands());
    EXPECT_EQ(Levels().TotalLevelsWon, 1);
    EXPECT_EQ(Meta()->LivesModel.LifeCreationStartedTimestamp, stamp) << "no life was taken, so none is given";
}

// Whether the start took a life decides what the win gives back, whatever the infinite lives did
// during the level.
TEST_F(LevelWinTest, TheWinGivesBackALifeExactlyWhenTheStartTookOne) {
    Start();
    struct Case {
        const char* name;
        bool infiniteAtStart;
        bool infiniteAtWin;
        bool lifeBack;
    };
    for (const Case& c : std::vector<Case>{{"infinite lives end during the level", true, false, false},
                                           {"infinite lives begin during the level", false, true, true},
                                           {"no infinite lives", false, false, true}}) {
        SCOPED_TRACE(c.name);
        // Sets the lives afresh in each round, so the outcome of one case does not carry over to
        // the next. The rounds win the three levels in turn, one of them the tutorial, and the
        // rule is the same for each.
        SetLivesStamp(1800 * 2);  // two lives
        // An end ten minutes ahead makes infinite lives active, and one ten minutes back makes
        // them over. Setting the end directly lets the state flip between start and win without
        // moving the clock.
        Meta()->LivesModel.UnlimitedLivesEndsTimestamp = VTTimestamp(Service<IDateService>().UtcNow()) + std::chrono::minutes(c.infiniteAtStart ? 10 : -10);
        StartLevel();
        // The start notes in the playing entry whether it took a life. That note is what the win
        // can rely on once the infinite lives have changed.
        ASSERT_EQ(Levels().CurrentlyPlayingSequenceEntry->TookLife, !c.infiniteAtStart);
        Meta()->LivesModel.UnlimitedLivesEndsTimestamp = VTTimestamp(Service<IDateService>().UtcNow()) + std::chrono::minutes(c.infiniteAtWin ? 10 : -10);
        // Read after the start, so a difference later can only come from the win.
        const VTTimestamp stamp = Meta()->LivesModel.LifeCreationStartedTimestamp;
        WinWithResult();
        EXPECT_EQ(Meta()->LivesModel.LifeCreationStartedTimestamp != stamp, c.lifeBack);
    }
}

// A step of the win that throws (here the daily goals, holding a goal whose config is gone) is
// reported; the other steps still run and the level ends, so the next start works.
TEST_F(LevelWinTest, AStepThatThrowsIsReportedAndTheLevelStillEnds) {
    StartWithColumnGoalEvent();
    auto event = containers->GetContainer<DailyGoalsEventModelContainer>();
    ASSERT_NE(event, nullptr);
    // Copies a working goal and points the copy at an id with no config. Only the reference is
    // broken, and the rest of the goal's state stays plausible.
    DGEActiveGoalData stale = event->GoalsModel.GoalStates.at(0);
    stale.Config = DGEGoalConfigReference(SerializableGuid("0dd0dd0dd0dd0dd0dd0dd0dd0dd0dd0d"));
    // The broken goal goes in front of the good one, so it is met first.
    event->GoalsModel.GoalStates.insert(event->GoalsModel.GoalStates.begin(), stale);

    StartLevel();
    const WinMinigameCommandResult won = WinWithResult();
    EXPECT_FALSE(Levels().CurrentlyPlayingSequenceEntry.has_value());
    EXPECT_EQ(Column().CurrentLevelIndex, 1);
    EXPECT_EQ(Column().AttemptCount, 0);
    ASSERT_TRUE(won.Rewards.has_value());
    // Exactly 25, without the 7 coins of the good goal: the daily-goals step stopped at the broken
    // goal before it reached that one.
    EXPECT_EQ(Amount(C::Coins), 25) << "the level's reward came before the failed step";
    EXPECT_EQ(Lives().GetCurrentLives(), 5) << "the life came back after it";
    // Other reports may be present, so the list is searched for one with the failure title whose
    // text also names the failing step.
    bool reported = false;
    for (const auto& report : Service<CrashlyticsService>().Reports())
        reported |= report.Title == WinMinigameCommand::StepFailedTitle && report.Text.find("daily goals") != std::string::npos;
    EXPECT_TRUE(reported);
    StartLevel();
    EXPECT_TRUE(Levels().CurrentlyPlayingSequenceEntry.has_value()) << "the next start is not refused";
}

// A reward the grant refused is not reported as won, nor offered on the win screen's ad.
TEST_F(LevelWinTest, AWinReportsOnlyTheRewardsItGranted) {
    // Adds a second reward with an unknown resource beside the 25 coins, before Start() so that
    // the changed config is the one in use.
    for (auto& extra : extraConfigs)
        if (extra.name == "Rewards")
            extra.fields["LevelRewards"][0]["Rewards"].push_back({{"Config", "0dd0dd0dd0dd0dd0dd0dd0dd0dd0dd0d"}, {"Amount", 3}});
    Start();
    StartLevel();
    const WinMinigameCommandResult won = WinWithResult();
    EXPECT_FALSE(won.Rewards.has_value()) << "the grant naming an unknown resource was refused";
    // The coins are valid on their own, but a grant is all or nothing: one unknown resource keeps
    // the whole collection from being added.
    EXPECT_EQ(Amount(C::Coins), 0);
    ASSERT_EQ(AdSlots().size(), 1u);
    EXPECT_TRUE(AdSlots()[0].Rewards.IsEmpty());
    EXPECT_FALSE(Levels().CurrentlyPlayingSequenceEntry.has_value());
}

// The steps of a win: the order in which its child commands ran (each child's listeners run in
// that order after the chain) beside what the model steps left.
TEST_F(LevelWinTest, AWinRunsItsStepsInOrderWithTheDailyGoalsBetweenTheRewardsAndTheLife) {
    constexpr const char* Ladder = "3a3a3a3a3a3a3a3a3a3a3a3a3a3a3a3a";
    minigames[2].mastery = Ladder;  // ColumnSort's first badge comes with its first win
    startConfig["ShowPlayerProfile"] = true;
    // Adds ten stars to the hard reward. They are what unlocks the next game during the win, so
    // the order of clearing and setting the unlock flag can be observed.
    for (auto& extra : extraConfigs)
        if (extra.name == "Rewards") extra.fields["LevelRewards"][0]["Rewards"].push_back({{"Config", C::Stars.ToString()}, {"Amount", 10}});
    // One win reaches the first badge and two reach the second, so the first win has exactly one
    // badge to unlock.
    extraConfigs.push_back({"Ladder", Ladder, "MasteryProgressionConfig", {{"Entries", {{{"RequiredWins", 1}, {"BadgeName", "Bronze"}}, {{"RequiredWins", 2}, {"BadgeName", "Silver"}}}}}});
    StartWithColumnGoalEvent();
    ASSERT_EQ(Service<DGEDataProvider>().GetGoals().size(), 1u);
    // Makes sure a game is still waiting to be unlocked before the win; otherwise the flag checked
    // later would have nothing to set it.
    ASSERT_TRUE(Levels().UnlockingMiniGame.has_value());
    EXPECT_EQ(*Levels().UnlockingMiniGame, M::LiquidSort);

    std::vector<std::string> steps;
    // Builds a listener that records a step by name. The name is captured by value because the
    // listener outlives this call, while steps is captured by reference so that all listeners
    // write to one list.
    auto note = [&](std::string name) {
        return [&steps, name](const auto& result, const CommandContext& context) {
            // The front of the ancestor results is taken as the direct parent. A command run on
            // its own has no ancestors and gives null.
            const auto* parent = context.AncestorResults.empty() ? nullptr : context.AncestorResults.front().get();
            std::string step = name;
            // Only the result of AddResourcesCommand has the source needed here. The compile-time
            // test drops this branch for the other result types, which would not compile with it.
            if constexpr (std::is_same_v<std::decay_t<decltype(result)>, AddResourcesCommand::Result>)
                step += result.Params.Source == ResourceChanged::Source::LevelReward ? "(level)" : "(goal)";
            // The cast gives null for a missing parent as well as for a parent of another type,
            // and in both cases the step is indented.
            if (!dynamic_cast<const WinMinigameCommandResult*>(parent)) step = "  " + step;  // not the win's own step
            steps.push_back(step);
        };
    };
    auto& commands = Commands();
    // Registered after the event was started and before the level is, so the setup leaves no
    // entries from these listeners.
    AddRedDotCommandExtensions::RegisterAddRedDotCommand(commands, note("red dot"));
    AddResourcesCommandExtensions::RegisterAddResourcesCommand(commands, note("rewards"));
    CreateAdRewardSlotCommandExtensions::RegisterCreateAdRewardSlotCommand(commands, note("ad slot"));
    ApplyDailyGoalsProgressCommandExtensions::RegisterApplyDailyGoalsProgressCommand(commands, note("daily goals"));
    AddMinigameLifeCommandExtensions::RegisterAddMinigameLifeCommand(commands, note("life"));
    EndMinigameCommandExtensions::RegisterEndMinigameCommand(commands, note("end"));

    StartLevel();
    // Drops whatever the start itself recorded, leaving the steps of the win alone.
    steps.clear();
    const WinMinigameCommandResult won = WinWithResult();
    // The goal's reward is indented because it belongs to the daily-goals command and not to the
    // win. It comes after its parent, as a command's listeners run before those of its children.
    EXPECT_EQ(steps, (std::vector<std::string>{"red dot", "rewards(level)", "ad slot", "daily goals", "  rewards(goal)", "life", "end"}));
    EXPECT_EQ(won.JustWonLevelIndex, 0) << "read before the index moves on";
    EXPECT_TRUE(won.HasUnlockedMasteryBadge) << "the badge of the level after the win";
    EXPECT_EQ(Column().CurrentLevelIndex, 1);
    EXPECT_TRUE(Levels().UnlockedSequenceLastLevelWin) << "cleared before the rewards' stars unlocked the next game";
    // 25 coins come from the level and 7 from the daily goal, which asks for a single column-sort
    // win and so completes at once.
    EXPECT_EQ(Amount(C::Coins), 25 + 7);
    EXPECT_EQ(Column().AttemptCount, 0);
    EXPECT_EQ(Levels().FirstTryWins, 1) << "counted from the attempt before it was reset";

    // A tutorial level advances and gives the life back, and nothing else runs.
    StartLevel();
    steps.clear();
    WinWithResult();
    EXPECT_EQ(steps, (std::vector<std::string>{"life", "end"}));
    EXPECT_EQ(Column().CurrentLevelIndex, 2);
    // The first win left this flag set. The second clears it, and as it grants no stars nothing
    // sets it again.
    EXPECT_FALSE(Levels().UnlockedSequenceLastLevelWin);
}

// Counters at the top of their range stay there: they saturate as amounts do, never wrapping
// negative (which a later read would reset to 0).
TEST_F(LevelWinTest, CountersAtTheTopOfTheirRangeStayThere) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    Start();
    // All four start at the limit, so a plain increment in any of them would overflow a signed
    // 32-bit value.
    Levels().TotalLevelsWon = Levels().FirstTryWins = Levels().TotalLevelStarsEarned = Levels().UncollectedMainMenuStars = top;
    // This index is far past the three levels: (2147483647 - 3) % 3 = 1 picks the tutorial. Past
    // the end it is played as a rewarded level, so the win does reach the star and first-try
    // counters.
    Column().CurrentLevelIndex = top;
    StartLevel();
    WinWithResult();
    EXPECT_EQ(Column().CurrentLevelIndex, top) << "a wrapped index would send the player back to level 1";
    EXPECT_EQ(Levels().TotalLevelsWon, top);
    EXPECT_EQ(Levels().FirstTryWins, top);
    EXPECT_EQ(Levels().TotalLevelStarsEarned, top);
    EXPECT_EQ(Levels().UncollectedMainMenuStars, top);
    // Set after the win, which resets the attempts to 0. The start that follows then tries to
    // count one more on top of the limit.
    Column().AttemptCount = top;
    StartLevel();
    EXPECT_EQ(Column().AttemptCount, top);
}

}  // namespace
}  // namespace parlor
