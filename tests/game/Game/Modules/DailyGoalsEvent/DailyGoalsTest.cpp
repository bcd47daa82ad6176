/*
 * Runs daily goals through the command, config and analytics services and checks which goals are
 * served, how wins move them, what they pay and how they are sorted, saved and reported. A typical
 * test fills the pool with AddGoal, loads it with Start, creates the goal list with Join and then
 * drives it with WinLevel. That order matters: Start copies the pool into the event config, and
 * Stored needs the container that joining creates. Results are read from the data provider, the
 * coin balance and the analytics journal on disk. The weighted draw and the loading of broken goal
 * configs are tested on their own, without an event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Modules/DailyGoalsEvent/ApplyDailyGoalsProgressCommand.h"
#include "Game/Modules/DailyGoalsEvent/CheatCompleteDailyGoalCommand.h"
#include "Game/Modules/DailyGoalsEvent/CheatNearlyCompleteDailyGoalCommand.h"
#include "Game/Modules/DailyGoalsEvent/CheatResetDailyGoalsProgressCommand.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsEventModelContainer.h"
#include "Game/Modules/DailyGoalsEvent/StartDailyGoalsEventCommand.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Game/Modules/PersonalEvents/EndPersonalEventCommand.h"
#include "Game/Modules/PersonalEvents/StartPersonalEventCommand.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/DateService/IDateService.h"
#include "Utilities/Serialization/FieldJson.h"
#include "support/ConfigServiceFixture.h"
#include "support/MetaGameFixture.h"
#include "support/TempAssetFolder.h"

namespace parlor {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;
using M = MiniGameType;
using C = ResourceConfigConstants;
using Random = StartDailyGoalsEventCommand::RandomSource;

// The "$type" entry names the concrete goal class to build. With `any` set the game type is still
// written but no longer restricts the goal: a table-sort goal built that way also counts
// column-sort and liquid-sort wins.
json WinGoal(M type, int amount, bool any = false) {
    return {{"$type", "DGEWinLevelGoalConfig"}, {"MinigameType", static_cast<int>(type)}, {"AnyMinigame", any}, {"Amount", amount}};
}
// With `all` set the count is not the target; the target then comes from the number of stored
// goals, less one for the goal itself. Tests pass a count of 0 in that case.
json CompleteGoals(int count, bool all = false) {
    return {{"$type", "DGECompleteGoalsGoalConfig"}, {"GoalsToComplete", count}, {"AllGoals", all}};
}

// The least a level needs to be won here: it carries its game type and no content.
class TestLevel final : public AbstractMiniGameLevelData {
public:
    explicit TestLevel(M type) : AbstractMiniGameLevelData(type) {}
};

// A new game with one daily-goals event whose pool the test fills before Start(). Goal ids are
// "9d00…00<n>"; each goal rewards n coins, so a reward tells which goal paid it.
class DailyGoalsTest : public test::MetaGameTest {
protected:
    static constexpr const char* EventId = "9e9e9e9e9e9e9e9e9e9e9e9e9e9e9e9e";
    // The values go into the config JSON as plain numbers under BucketType, so they have to agree
    // with the numbers the goal config reads.
    enum Bucket { Breadth = 0, Depth = 1, General = 2, Unique = 3 };

    // Pads the number with zeros to a 32-digit id: 7 gives "9d", 29 zeros and "7". The letters are
    // lower case because tests compare these strings directly with the ids' ToString output.
    static std::string GoalId(int n) {
        std::string id = std::to_string(n);
        return "9d" + std::string(30 - id.size(), '0') + id;
    }
    // Adds goal n to the pool.
    void AddGoal(int n, Bucket bucket, json goal, json conditions = json::array(), int weight = 100) {
        // Takes effect when the game starts, so goals have to be added before Start(). The reward
        // amount is the goal number itself, which lets a coin total show which goals have paid.
        extraConfigs.push_back({"Goal" + std::to_string(n), GoalId(n), "DGEGoalConfig",
                                {{"BucketType", bucket},
                                 {"Goal", goal},
                                 {"Conditions", conditions},
                                 {"Reward", {{"Config", C::Coins.ToString()}, {"Amount", n}}},
                                 {"DropChancePercentage", weight}}});
        // Kept in the order of the AddGoal calls; Start() writes this list into the event config.
        pool.push_back(GoalId(n));
    }
    // The event config is added before the base class starts the game, because that is when the
    // configs are loaded. It holds a copy of the pool, so a goal added later would not belong to
    // the event.
    void Start() {
        extraConfigs.push_back({"Event", EventId, "DGEEventConfig", {{"DurationSeconds", 86400}, {"GoalPool", pool}}});
        MetaGameTest::Start();
        // Sends the journal to this test's own temporary folder, where Records() looks for it.
        Service<AnalyticsService>().SetDataDirectory(analyticsDir.Root());
        Service<AnalyticsService>().SetAttributionAuthorization(true);
        // Today's run on the save's wall clock, which is an hour ahead of UTC.
        const VTTimestamp now(Service<IDateService>().UtcNow());
        run.StartTime = now;
        // The same length as the event's DurationSeconds: 86400 seconds are 24 hours.
        run.EndTime = now + 24h;
        run.EventConfig = AbstractPersonalEventConfigReference(SerializableGuid(EventId));
    }
    DGEEventConfig* Event() { return configService->GetConfig<DGEEventConfig>(Guid::Parse(EventId)); }
    // Gives the loaded config itself, not a copy, so a test can change a goal between two draws,
    // as the serving-conditions test does with its Conditions.
    DGEGoalConfig* Goal(int n) { return configService->GetConfig<DGEGoalConfig>(Guid::Parse(GoalId(n))); }
    // Joins today's run, its goals drawn with `random` (the engine's generator when empty).
    void Join(Random random = {}) {
        // The random source is set on the registered command first, because starting the personal
        // event below is what draws the goals; set afterwards, it would come too late for this
        // draw.
        StartDailyGoalsEventCommandExtensions::GetStartDailyGoalsEventCommand(Commands(), Event(), run)
            .SetRandomSource(std::move(random));
        // The list of runs holds just this one, so the event started is the run whose times and
        // config were set in Start().
        StartPersonalEventCommandExtensions::ExecuteStartPersonalEventCommand(
            Commands(), Event(), std::make_shared<const std::vector<PersonalEventData>>(std::vector{run}));
    }
    DGEDataProvider& Goals() { return Service<DGEDataProvider>(); }
    // The live list inside the saved model, so tests can set progress and state directly, with no
    // command, reward or record involved. It needs an existing container: before joining and after
    // the event has ended there is none to dereference.
    std::vector<DGEActiveGoalData>& Stored() { return containers->GetContainer<DailyGoalsEventModelContainer>()->GoalsModel.GoalStates; }
    // Reads through the data provider rather than the model, in stored order, which is also the
    // order in which the slots were filled.
    std::vector<std::string> StoredIds() {
        std::vector<std::string> ids;
        for (const auto& goal : Goals().GetGoals()) ids.push_back(goal.Config.Uuid().ToString());
        return ids;
    }
    // Wins a rewarded level of that game; what the daily goals made of it (none when they refused).
    std::optional<ApplyDailyGoalsProgressCommand::Result> WinLevel(M type, bool skipReward = false) {
        // Puts the level progression into the state of a level being played, since the win command
        // works on the current entry. The level and the game type are set to the same game.
        auto& levels = Meta()->LevelProgressionModel;
        levels.CurrentlyPlayingMiniGameType = type;
        MinigameLevelEntryData entry;
        // Marks a level that pays no reward; the daily goals do not count a win of such a level.
        entry.SkipReward = skipReward;
        entry.LevelData = std::make_shared<TestLevel>(type);
        levels.CurrentlyPlayingSequenceEntry = entry;
        std::optional<ApplyDailyGoalsProgressCommand::Result> progress;
        // Listens for the progress command that the win sets off. If that command refuses, the
        // callback does not run and `progress` stays empty, which is how a test sees that nothing
        // was counted.
        const auto id = ApplyDailyGoalsProgressCommandExtensions::RegisterApplyDailyGoalsProgressCommand(
            Commands(), [&](const ApplyDailyGoalsProgressCommand::Result& result, const CommandContext&) { progress = result; });
        WinMinigameCommandExtensions::ExecuteWinMinigameCommand(Commands());
        // The callback holds a reference to the local `progress`, so it has to be removed before
        // this method returns; a later win would otherwise write to a variable that no longer
        // exists.
        Commands().UnregisterCommand(typeid(ApplyDailyGoalsProgressCommand), id);
        return progress;
    }
    // The same id strings for a list the caller already holds, such as the updated goals of a win
    // or the sorted goals.
    static std::vector<std::string> Ids(const std::vector<DGEActiveGoalData>& goals) {
        std::vector<std::string> ids;
        for (const auto& goal : goals) ids.push_back(goal.Config.Uuid().ToString());
        return ids;
    }
    // Reads the journal from its beginning on each call, so the result holds all records of that
    // name written so far in the test, oldest first. Tests that track the same event several times
    // look at the last one.
    std::vector<json> Records(const std::string& name) {
        Tick();  // the events reach the journal through the main-thread queue, once a frame
        std::vector<json> found;
        std::ifstream in(analyticsDir.Root() / AnalyticsService::EventsFile);
        // The journal holds one JSON object per line, with the event's name beside its record.
        for (std::string line; std::getline(in, line);) {
            const json event = json::parse(line);
            if (event["name"] == name) found.push_back(event["record"]);
        }
        return found;
    }

    std::vector<std::string> pool;
    PersonalEventData run;
    test::TempAssetFolder analyticsDir{"daily-goals"};
};

// A scripted random source: hands out `draws` in turn and notes each total it was asked for.
Random Scripted(std::vector<int> draws, std::vector<int>& totals) {
    // The position is shared through a pointer because the source is stored as a std::function,
    // which may be copied; copies then go on through the same list instead of starting over.
    auto next = std::make_shared<std::size_t>(0);
    return [draws, next, &totals](std::int32_t total) {
        // Held by reference, so the caller's vector has to outlive the random source.
        totals.push_back(total);
        // at() throws when the list is used up, so a draw the test did not expect shows as a
        // failure instead of a made-up number.
        return draws.at((*next)++);
    };
}

// Covers a full serving: one goal in each of the four slots, the analytics records for them, and a
// repeat with the same numbers.
TEST_F(DailyGoalsTest, FourGoalsAreDrawnSlotBySlotFromTheirBucketsByWeightAndSpreadOverTheGames) {
    AddGoal(1, Breadth, WinGoal(M::TableSort, 2));
    AddGoal(2, Breadth, WinGoal(M::ColumnSort, 2), json::array(), 50);
    AddGoal(3, Breadth, WinGoal(M::LiquidSort, 2), {{{"$type", "DGEUnlockedGameCondition"}, {"MinigameType", 5}}});
    AddGoal(4, Depth, WinGoal(M::ColumnSort, 3));
    AddGoal(5, Depth, WinGoal(M::TableSort, 3));
    AddGoal(6, General, WinGoal(M::TableSort, 3, true));
    // Three times the usual weight makes the running sums of the general bucket 100 and 400. A
    // draw of 99 is the last number that still gives goal 6; 100 would give goal 7.
    AddGoal(7, General, WinGoal(M::TableSort, 5, true), json::array(), 300);
    AddGoal(8, Unique, CompleteGoals(2));
    AddGoal(9, Unique, CompleteGoals(0, true));
    Start();
    std::vector<int> totals;
    // Slot 1 draws 120 of the two breadth goals the player qualifies for (liquid sort is locked):
    // the column-sort one. Slot 2's depth goal for column sort is left out for the spread, so
    // the table-sort one is served without a draw. Then 99 of 400 and 150 of 200.
    Join(Scripted({120, 99, 150}, totals));
    EXPECT_EQ(StoredIds(), (std::vector{GoalId(2), GoalId(5), GoalId(6), GoalId(9)}));
    // Three totals for four slots: 100 + 50 for breadth, 100 + 300 for general and 100 + 100 for
    // unique. The slot with a single candidate asks for no number.
    EXPECT_EQ(totals, (std::vector{150, 400, 200}));
    for (const auto& goal : Goals().GetGoals()) {
        EXPECT_EQ(goal.Progress, 0);
        EXPECT_FALSE(goal.IsComplete());
    }

    const auto served = Records("DailyGoalServed");
    ASSERT_EQ(served.size(), 4u);
    // The first three are the win amounts of goals 2, 5 and 6. The last belongs to the goal that
    // asks for all others: four goals served, less itself.
    const std::vector<int> targets{2, 3, 3, 3};
    for (std::size_t i = 0; i < served.size(); ++i) {
        EXPECT_EQ(served[i]["slot_number"], i + 1);
        EXPECT_EQ(served[i]["target_count"], targets[i]) << "all other goals: three";
        EXPECT_EQ(served[i]["event_config_id"], Guid::Parse(EventId).ToString('D'));
    }
    EXPECT_EQ(served[0]["minigame_type"], "column_sort");
    EXPECT_EQ(served[0]["bucket"], "Breadth");
    EXPECT_FALSE(served[2].contains("minigame_type")) << "a goal of any game";
    EXPECT_EQ(served[3]["goal_type"], "CompleteGoals");

    // The same draws give the same goals.
    containers->DestroyContainer<DailyGoalsEventModelContainer>();
    // Runs the goal command directly, as the player has already joined the event. The container
    // had to be destroyed first, because the command refuses while one exists, which the last
    // check of this test shows.
    auto& again = StartDailyGoalsEventCommandExtensions::GetStartDailyGoalsEventCommand(Commands(), Event(), run);
    std::vector<int> totalsAgain;
    again.SetRandomSource(Scripted({120, 99, 150}, totalsAgain));
    again.Execute();
    EXPECT_EQ(StoredIds(), (std::vector{GoalId(2), GoalId(5), GoalId(6), GoalId(9)}));
    EXPECT_EQ(RefusalNow(again), StartDailyGoalsEventCommand::AlreadyCreatedMessage);
}

// A goal is picked when the drawn number is below the running sum of the weights up to and
// including it. Weights of 100, 50 and 50 give sums of 100, 150 and 200, so 0 to 99 pick the first
// goal, 100 to 149 the second and 150 to 199 the third.
TEST(DailyGoalsDrawTest, TheDrawnNumberFallsIntoTheRunningSumsOfTheWeights) {
    auto configs = [](std::vector<int> weights) {
        std::vector<std::shared_ptr<DGEGoalConfig>> made;
        for (int w : weights) {
            made.push_back(std::make_shared<DGEGoalConfig>());
            made.back()->DropChancePercentage = w;
        }
        return made;
    };
    // Owns the configs for the length of the test; the list below holds plain pointers into it.
    const auto owned = configs({100, 50, 50});
    const std::vector<const DGEGoalConfig*> three{owned[0].get(), owned[1].get(), owned[2].get()};
    struct Case {
        int r;
        int drawn;
    };
    // Each pair of numbers is the first and the last that pick the same goal, so a comparison that
    // is off by one fails here.
    for (const Case c : std::vector<Case>{{0, 0}, {99, 0}, {100, 1}, {149, 1}, {150, 2}, {199, 2}}) {
        int asked = 0;
        EXPECT_EQ(StartDailyGoalsEventCommand::DrawByWeight(three, [&](int total) { asked = total; return c.r; }), three[c.drawn])
            << c.r;
        // The total passed to the source is an exclusive upper bound: 200 is asked for, and 199 is
        // the highest number tried.
        EXPECT_EQ(asked, 200);
    }
    bool drew = false;
    // Notes whether it was called at all, for the lists below that are settled without a random
    // number.
    const Random noting = [&](int) { drew = true; return 0; };
    // An empty list gives null, so a caller has to be ready for a slot without a goal.
    EXPECT_EQ(StartDailyGoalsEventCommand::DrawByWeight({}, noting), nullptr);
    EXPECT_EQ(StartDailyGoalsEventCommand::DrawByWeight({three[1]}, noting), three[1]);
    EXPECT_FALSE(drew) << "one goal needs no draw";
    const auto zeros = configs({0, 0});
    // With all weights at 0 the last goal is taken, so a pool without weights still serves
    // something.
    EXPECT_EQ(StartDailyGoalsEventCommand::DrawByWeight({zeros[0].get(), zeros[1].get()}, noting), zeros[1].get());
    EXPECT_FALSE(drew) << "nothing to draw from a total of 0";
}

// Slot 1 draws 0 of 200 and gets goal 1. Goal 2 is for the same game, so it cannot fill the next
// slot, and that slot is skipped instead of repeating the game. The any-game goal is not held back
// by this rule.
TEST_F(DailyGoalsTest, ASlotWhoseBucketsHoldOnlyGamesAlreadyServedServesNothing) {
    AddGoal(1, Breadth, WinGoal(M::LiquidSort, 2));
    AddGoal(2, Breadth, WinGoal(M::LiquidSort, 4));
    AddGoal(3, General, WinGoal(M::TableSort, 3, true));
    Start();
    std::vector<int> totals;
    Join(Scripted({0}, totals));
    EXPECT_EQ(totals, std::vector{200}) << "only slot 1 draws";
    EXPECT_EQ(StoredIds(), (std::vector{GoalId(1), GoalId(3)}));
}

TEST_F(DailyGoalsTest, ServingConditionsAskForWinsUnlockedGamesAndLevelRanges) {
    AddGoal(1, General, WinGoal(M::TableSort, 3, true));
    Start();
    auto& levels = Meta()->LevelProgressionModel;
    // Both states are set here so that the cases do not depend on what a new game happens to have
    // unlocked.
    levels.Find(M::ColumnSort)->SequenceState = LevelSequenceState::Unlocked;
    levels.Find(M::LiquidSort)->SequenceState = LevelSequenceState::Locked;
    // The start of a level condition; each case completes it with the upper limit and the closing
    // brackets.
    const std::string range = R"([{"$type": "DGEMinigameLevelCondition", "MinigameType": 1, "RequiredLevelIndexMin": 5, "RequiredLevelIndexMax": )";
    struct Case {
        std::string conditions;
        int columnIndex;
        int totalWins;
        bool served;
    };
    // The range includes both ends: with 5 to 10, index 10 is served and 11 is not. An upper limit
    // of 0 means no limit, so index 500 still passes. An empty list and a null entry ask for
    // nothing. The last case has two conditions, both of them met.
    const std::vector<Case> cases = {
        {"[]", 0, 0, true},
        {"[null]", 0, 0, true},
        {range + "0}]", 4, 0, false},
        {range + "0}]", 5, 0, true},
        {range + "0}]", 500, 0, true},
        {range + "10}]", 10, 0, true},
        {range + "10}]", 11, 0, false},
        {R"([{"$type": "DGEUnlockedGameCondition", "MinigameType": 5}])", 0, 0, false},
        {R"([{"$type": "DGEUnlockedGameCondition", "MinigameType": 3}])", 0, 0, false},
        {R"([{"$type": "DGEUnlockedGameCondition", "MinigameType": 1}])", 0, 0, true},
        {R"([{"$type": "DGETotalWinsCondition", "RequiredTotalWins": 3}])", 0, 2, false},
        {R"([{"$type": "DGETotalWinsCondition", "RequiredTotalWins": 3}, {"$type": "DGEUnlockedGameCondition", "MinigameType": 1}])", 0, 3, true},
    };
    for (const Case& c : cases) {
        // Replaces the conditions in the loaded config, so one started game serves for all cases.
        FieldJson::Read(json::parse(c.conditions), Goal(1)->Conditions);
        levels.Find(M::ColumnSort)->CurrentLevelIndex = c.columnIndex;
        levels.TotalLevelsWon = c.totalWins;
        containers->DestroyContainer<DailyGoalsEventModelContainer>();
        // The container was destroyed just before, since the command refuses to create the goals
        // twice. The command is run directly and the player never joins the event, which is enough
        // to see what is served.
        StartDailyGoalsEventCommandExtensions::ExecuteStartDailyGoalsEventCommand(Commands(), Event(), run);
        // The pool holds one goal, so the number of goals served tells whether its conditions were
        // met.
        EXPECT_EQ(Goals().GetGoals().size(), c.served ? 1u : 0u) << c.conditions << " at " << c.columnIndex;
    }
}

// The goals of the example, in stored order: liquid-sort wins 1 of 2, any-game wins 2 of 3,
// complete two goals at 0.
class DailyGoalsProgressTest : public DailyGoalsTest {
protected:
    // These numbers are goal ids and coin rewards at once. No two sets of them have the same sum,
    // so a balance of 70 can only mean that all three have paid, once each.
    static constexpr int Liquid = 10, Any = 20, CompleteTwo = 40;
    void SetUp() override {
        // Each bucket used holds a single goal, so nothing is left to chance and Join() needs no
        // scripted numbers.
        AddGoal(Liquid, Breadth, WinGoal(M::LiquidSort, 2));
        AddGoal(Any, General, WinGoal(M::TableSort, 3, true));
        AddGoal(CompleteTwo, Unique, CompleteGoals(2));
        Start();
        Join();
        ASSERT_EQ(StoredIds(), (std::vector{GoalId(Liquid), GoalId(Any), GoalId(CompleteTwo)}));
        // Written straight into the model, so the starting progress leaves no coins and no
        // progress records behind that the tests would have to subtract.
        Stored()[0].Progress = 1;
        Stored()[1].Progress = 2;
    }
    // Puts progress and completion into one number: an incomplete goal gives its progress, a
    // complete one gives -100 less its progress. So 1 is a goal at 1 and still open, and -103 is a
    // goal completed at 3.
    std::vector<int> Progress() {
        std::vector<int> progress;
        for (const auto& goal : Goals().GetGoals()) progress.push_back(goal.IsComplete() ? -goal.Progress - 100 : goal.Progress);
        return progress;
    }
};

// One win takes liquid sort from 1 to 2 of 2 and any-game from 2 to 3 of 3. Those two completions
// then carry the completion goal from 0 to 2 of 2 within the same command.
TEST_F(DailyGoalsProgressTest, ALiquidSortWinCompletesBothWinGoalsAndThenTheCompletionGoal) {
    const auto progress = WinLevel(M::LiquidSort);
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(Ids(progress->UpdatedGoals), (std::vector{GoalId(Liquid), GoalId(Any), GoalId(CompleteTwo)}));
    for (const auto& goal : progress->UpdatedGoals) EXPECT_TRUE(goal.IsComplete());
    EXPECT_EQ(Stored()[2].Progress, 2);
    EXPECT_EQ(Amount(C::Coins), Liquid + Any + CompleteTwo) << "three rewards";
    const auto completed = Records("DailyGoalCompleted");
    ASSERT_EQ(completed.size(), 3u);
    EXPECT_EQ(completed[2]["goal_config_id"], Guid::Parse(GoalId(CompleteTwo)).ToString('D'));
    EXPECT_EQ(completed[2]["is_completion_goal"], true);
    EXPECT_EQ(completed[2]["reward_amount"], CompleteTwo);
    // The completion goal moved as well, but its steps are not recorded as progress; it appears
    // among the completed records only.
    EXPECT_EQ(Records("DailyGoalProgressUpdated").size(), 2u) << "the win goals' steps";
    EXPECT_TRUE(Goals().AreAllGoalsComplete());
}

TEST_F(DailyGoalsProgressTest, AChainOfWinsCompletesGoalsOneByOneAndEachPaysOnce) {
    // Column sort: only the any-game goal counts it, and completes; the completion goal moves to 1.
    auto progress = WinLevel(M::ColumnSort);
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(Ids(progress->UpdatedGoals), (std::vector{GoalId(Any), GoalId(CompleteTwo)}));
    EXPECT_EQ(Progress(), (std::vector{1, -103, 1}));
    EXPECT_EQ(Amount(C::Coins), Any);
    EXPECT_TRUE(Goals().HasIncompleteGoal(M::LiquidSort));
    EXPECT_FALSE(Goals().HasIncompleteGoal(M::TableSort)) << "the any-game goal is no table-sort goal";

    // A tutorial level counts nothing; another column-sort win has no goal left to count.
    EXPECT_EQ(WinLevel(M::LiquidSort, true), std::nullopt);
    // The completion goal is still open at this point, but it counts completed goals and not wins,
    // so the command has nothing to apply and refuses.
    EXPECT_EQ(WinLevel(M::ColumnSort), std::nullopt);
    EXPECT_EQ(RefusalNow(ApplyDailyGoalsProgressCommandExtensions::GetApplyDailyGoalsProgressCommand(
                  Commands(), DGEWinLevelGoalConfig(M::ColumnSort, false, 1))),
              ApplyDailyGoalsProgressCommand::NoGoalMessage);
    EXPECT_EQ(Progress(), (std::vector{1, -103, 1}));

    // Liquid sort: its goal completes, and with it the second of the two the completion goal asks.
    progress = WinLevel(M::LiquidSort);
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(Ids(progress->UpdatedGoals), (std::vector{GoalId(Liquid), GoalId(CompleteTwo)}));
    EXPECT_EQ(Progress(), (std::vector{-102, -103, -102}));
    // 20 from the first win, then 10 and 40 from this one. The any-game goal is already complete
    // and is not paid again.
    EXPECT_EQ(Amount(C::Coins), Any + Liquid + CompleteTwo);
    EXPECT_EQ(WinLevel(M::LiquidSort), std::nullopt) << "every goal is done";
    EXPECT_EQ(Amount(C::Coins), Any + Liquid + CompleteTwo);
    // The five calls of WinLevel above, including the tutorial level and the wins that no goal
    // counted.
    EXPECT_EQ(Meta()->LevelProgressionModel.TotalLevelsWon, 5) << "the wins themselves all counted";
}

TEST_F(DailyGoalsProgressTest, TheGoalsEndWithTheEventAndAreReportedFirst) {
    WinLevel(M::ColumnSort);
    // An offset of two days puts the save's clock past the end of the 24-hour run without changing
    // the run itself.
    Meta()->PersonalEventsModel.UtcOffsetSeconds = 86400 * 2;  // the run is over on the save's clock
    // The remaining time stops at zero and does not turn negative once the run is over.
    EXPECT_EQ(Goals().GetTimeUntilEventEnds(Service<IDateService>().UtcNow()), VTTimestamp::Ticks::zero());
    EXPECT_TRUE(WinLevel(M::LiquidSort).has_value()) << "wins before the event is ended still count";
    // Ending the event removes the container with the goals. The report has to be made before
    // that, and the record below still holds all three goal states.
    EndPersonalEventCommandExtensions::ExecuteEndPersonalEventCommand(Commands(), Event());
    EXPECT_EQ(containers->GetContainer<DailyGoalsEventModelContainer>(), nullptr);
    EXPECT_TRUE(Goals().GetGoals().empty());
    EXPECT_EQ(RefusalNow(ApplyDailyGoalsProgressCommandExtensions::GetApplyDailyGoalsProgressCommand(
                  Commands(), DGEWinLevelGoalConfig(M::LiquidSort, false, 1))),
              ApplyDailyGoalsProgressCommand::NoEventMessage);
    const auto ended = Records("DailyGoalsEventEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["total_count"], 3);
    // The column-sort win completed the any-game goal; the late liquid-sort win completed the
    // other two.
    EXPECT_EQ(ended[0]["complete_count"], 3);
    EXPECT_EQ(ended[0]["all_goals_completed"], true);
    EXPECT_EQ(ended[0]["goal_states"].size(), 3u);
}

TEST_F(DailyGoalsProgressTest, TheGoalStateRecordsCountCompleteAndIncompleteGoalsAndServedGoalsTheirSlots) {
    std::vector<int> slots;
    for (const json& served : Records("DailyGoalServed")) slots.push_back(served["slot_number"].get<int>());
    // The slot number is the goal's place in the list of served goals. No depth goal exists here,
    // and the general goal is still reported as 2, not 3.
    EXPECT_EQ(slots, (std::vector{1, 2, 3}));

    struct Case {
        std::vector<bool> complete;
        int total, done, left;
        bool all;
    };
    // The last case has no goals at all. The record then says that not all goals are completed,
    // although AreAllGoalsComplete() answers true for an empty list.
    const Case cases[] = {{{true, false, false}, 3, 1, 2, false}, {{true, true, true}, 3, 3, 0, true}, {{}, 0, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total * 10 + c.done);
        Stored().resize(c.complete.size());
        for (std::size_t i = 0; i < c.complete.size(); ++i)
            Stored()[i].State = c.complete[i] ? DGEGoalCompletionState::Complete : DGEGoalCompletionState::Incomplete;
        // Tracks the event's end without ending it, so the goals stay in place for the next case.
        Service<AnalyticsService>().TrackDailyGoalsEventEnded(run);
        const auto ended = Records("DailyGoalsEventEnded");
        ASSERT_FALSE(ended.empty());
        // The journal keeps the records of the earlier cases, so the newest one is checked.
        EXPECT_EQ(ended.back()["total_count"], c.total);
        EXPECT_EQ(ended.back()["complete_count"], c.done);
        EXPECT_EQ(ended.back()["incomplete_count"], c.left);
        EXPECT_EQ(ended.back()["all_goals_completed"], c.all);
    }
}

// The records that list goal states have to look up each goal's config and skip a goal without
// one, so their totals count two goals. The session snapshot lists no configs' details and counts
// all three stored goals.
TEST_F(DailyGoalsProgressTest, AGoalWhoseConfigIsGoneIsLeftOutOfTheGoalStatesButCountedByTheSnapshot) {
    Stored()[0].State = DGEGoalCompletionState::Complete;
    // No goal 77 is ever added, so this reference leads to no config.
    Stored()[1].Config = DGEGoalConfigReference(SerializableGuid(GoalId(77)));
    auto& analytics = Service<AnalyticsService>();
    analytics.TrackDailyGoalsEventEnded(run);
    analytics.TrackDailyGoalsScreenOpened();
    analytics.TrackDailyGoalCompletedGoals();
    for (const char* name : {"DailyGoalsEventEnded", "DailyGoalsScreenOpened"}) {
        SCOPED_TRACE(name);
        const auto records = Records(name);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]["total_count"], 2);
        EXPECT_EQ(records[0]["complete_count"], 1);
        EXPECT_EQ(records[0]["incomplete_count"], 1);
        ASSERT_EQ(records[0]["goal_states"].size(), 2u);
        for (const json& state : records[0]["goal_states"]) EXPECT_NE(state["goal_config_id"], Guid::Parse(GoalId(77)).ToString('D'));
    }
    const auto snapshot = Records("DailyGoalsSessionSnapshot");
    ASSERT_EQ(snapshot.size(), 1u);
    EXPECT_EQ(snapshot[0]["total_count"], 3);
    EXPECT_EQ(snapshot[0]["complete_count"], 1);
    EXPECT_EQ(snapshot[0]["incomplete_count"], 2);
}

// A target of 0 does not complete the goal when it is served. It completes on the first win that
// is applied, here while goal 5 has only reached 1 of 5.
TEST_F(DailyGoalsTest, ACompletionGoalAskingForNoGoalsIsReportedAndPaidWhenItCompletes) {
    AddGoal(5, Breadth, WinGoal(M::ColumnSort, 5));
    AddGoal(7, Unique, CompleteGoals(0));
    Start();
    Join();
    const auto progress = WinLevel(M::ColumnSort);
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(Ids(progress->UpdatedGoals), (std::vector{GoalId(5), GoalId(7)}));
    EXPECT_TRUE(progress->UpdatedGoals[1].IsComplete());
    EXPECT_EQ(progress->UpdatedGoals[1].Progress, 0) << "no other goal completed";
    // The 7 coins are the completion goal's reward alone, as goal 5 is still open.
    EXPECT_EQ(Amount(C::Coins), 7);
    const auto completed = Records("DailyGoalCompleted");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["goal_config_id"], Guid::Parse(GoalId(7)).ToString('D'));
}

TEST_F(DailyGoalsTest, GoalsShowUniqueFirstThenIncompleteFurthestFromTheTargetFirst) {
    AddGoal(1, Unique, CompleteGoals(2));
    AddGoal(2, General, WinGoal(M::TableSort, 3, true));
    AddGoal(3, Breadth, WinGoal(M::TableSort, 5));
    AddGoal(4, Depth, WinGoal(M::ColumnSort, 3));
    AddGoal(5, Unique, CompleteGoals(0, true));
    AddGoal(6, Depth, WinGoal(M::ColumnSort, 3));
    Start();
    Join();
    // Sets progress and state independently; the state is not worked out from the progress, so the
    // caller has to pass a pair that fits.
    auto goal = [&](int n, int progress, bool complete) {
        DGEActiveGoalData data;
        data.Config = DGEGoalConfigReference(SerializableGuid(GoalId(n)));
        data.Progress = progress;
        data.State = complete ? DGEGoalCompletionState::Complete : DGEGoalCompletionState::Incomplete;
        return data;
    };
    // A: unique, incomplete; B: general, complete; C: 1 of 5; D: 2 of 3.
    Stored() = {goal(2, 3, true), goal(4, 2, false), goal(1, 0, false), goal(3, 1, false)};
    // Goal 1 leads because it is unique. Goal 3 lacks 4 wins and goal 4 lacks 1, so goal 3 comes
    // first; the complete goal 2 goes last.
    EXPECT_EQ(Ids(Goals().GetSortedGoals()), (std::vector{GoalId(1), GoalId(3), GoalId(4), GoalId(2)}));
    EXPECT_EQ(Ids(Goals().GetGoals()), (std::vector{GoalId(2), GoalId(4), GoalId(1), GoalId(3)})) << "stored order kept";
    // Four goals are stored, which makes the target 4 - 1 = 3. Goal 5 itself is not among them:
    // the count is reduced by one without looking for it.
    EXPECT_EQ(Goals().GetGoalTarget(*Goal(5)), 3) << "the other goals";

    // Among complete goals the one just at its target (key -1) comes before one past it (3 - 7 - 2).
    Stored() = {goal(6, 7, true), goal(4, 3, true)};
    EXPECT_EQ(Ids(Goals().GetSortedGoals()), (std::vector{GoalId(4), GoalId(6)}));

    // Two unique goals are ordered like any others, whichever way they are stored.
    for (bool swapped : {false, true}) {
        Stored() = {goal(1, 2, true), goal(5, 0, false), goal(3, 0, false)};
        if (swapped) std::swap(Stored()[0], Stored()[1]);
        // Goal 5 is incomplete and so comes before the completed goal 1. Goal 3 is incomplete too
        // but stays behind both, because being unique outweighs completion. Trying both stored
        // orders shows that the result does not come from the storage.
        EXPECT_EQ(Ids(Goals().GetSortedGoals()), (std::vector{GoalId(5), GoalId(1), GoalId(3)})) << swapped;
    }
    EXPECT_TRUE(Goals().HasAnyCompletedGoal());
    EXPECT_FALSE(Goals().AreAllGoalsComplete());
}

TEST_F(DailyGoalsTest, WithoutAnEventNothingCountsAndEveryQuestionHasItsEmptyAnswer) {
    AddGoal(1, General, WinGoal(M::TableSort, 3, true));
    Start();
    EXPECT_TRUE(Goals().GetSortedGoals().empty());
    // True because there is no goal that is incomplete. A caller that wants to know whether the
    // player has achieved something has to ask HasAnyCompletedGoal(), which is false here.
    EXPECT_TRUE(Goals().AreAllGoalsComplete());
    EXPECT_FALSE(Goals().HasAnyCompletedGoal());
    EXPECT_FALSE(Goals().HasIncompleteGoal(M::TableSort));
    EXPECT_EQ(WinLevel(M::TableSort), std::nullopt);
    EXPECT_TRUE(Records("DailyGoalProgressUpdated").empty());
    EXPECT_EQ(RefusalNow(CheatResetDailyGoalsProgressCommandExtensions::GetCheatResetDailyGoalsProgressCommand(Commands())),
              "No event running");

    // A container without a participating event: the run is not this player's, so it is over.
    StartDailyGoalsEventCommandExtensions::ExecuteStartDailyGoalsEventCommand(Commands(), Event(), run);
    // The refusal differs from the one without a container: the goals exist, but no personal event
    // that the player takes part in stands behind them.
    EXPECT_EQ(RefusalNow(ApplyDailyGoalsProgressCommandExtensions::GetApplyDailyGoalsProgressCommand(
                  Commands(), DGEWinLevelGoalConfig(M::TableSort, false, 1))),
              ApplyDailyGoalsProgressCommand::EventOverMessage);
}

TEST_F(DailyGoalsTest, TheSessionSnapshotCountsTheGoalsOfTheRunningEventOnly) {
    AddGoal(1, Breadth, WinGoal(M::TableSort, 1));
    AddGoal(2, General, WinGoal(M::ColumnSort, 3, true));
    Start();
    Service<AnalyticsService>().TrackDailyGoalCompletedGoals();
    // Without an event no snapshot is written at all, rather than one with zero counts.
    EXPECT_TRUE(Records("DailyGoalsSessionSnapshot").empty()) << "no event";
    Join();
    // Completes goal 1 at 1 of 1 and moves the any-game goal to 1 of 3, which gives the one
    // complete and one incomplete goal below.
    WinLevel(M::TableSort);
    Service<AnalyticsService>().TrackDailyGoalCompletedGoals();
    const auto snapshots = Records("DailyGoalsSessionSnapshot");
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0]["total_count"], 2);
    EXPECT_EQ(snapshots[0]["complete_count"], 1);
    EXPECT_EQ(snapshots[0]["incomplete_count"], 1);
    EXPECT_EQ(snapshots[0]["all_goals_completed"], false);
    EXPECT_EQ(snapshots[0]["event_config_id"], Guid::Parse(EventId).ToString('D'));
}

TEST_F(DailyGoalsTest, SavedGoalsReadBackAndThoseWhoseConfigIsGoneAreDropped) {
    AddGoal(1, Breadth, WinGoal(M::TableSort, 2));
    AddGoal(2, General, WinGoal(M::TableSort, 3, true));
    Start();
    Join();
    WinLevel(M::TableSort);
    // Reads the container as the game saved it after the win, with both goals at progress 1.
    json stored = json::parse(prefs->GetString("Container_DailyGoalsEventModelContainer", ""));
    ASSERT_EQ(stored["GoalsModel"]["GoalStates"].size(), 2u);
    // A copy of a valid saved goal in which just the config id changes, so a missing config is the
    // one reason for dropping it.
    auto gone = stored["GoalsModel"]["GoalStates"][0];
    gone["Config"] = GoalId(77);
    // Goes in at the front, so the test also shows that the goals behind a dropped one keep their
    // order and progress.
    stored["GoalsModel"]["GoalStates"].insert(stored["GoalsModel"]["GoalStates"].begin(), gone);

    // The live container has to go first, or the next lookup would return it instead of reading
    // the saved text. The edited text is written after that, so nothing done while destroying can
    // replace it.
    containers->DestroyContainer<DailyGoalsEventModelContainer>();
    prefs->SetString("Container_DailyGoalsEventModelContainer", stored.dump());
    // This lookup loads the container again, and the goal without a config is dropped on the way.
    ASSERT_NE(containers->GetContainer<DailyGoalsEventModelContainer>(), nullptr);
    ASSERT_EQ(StoredIds(), (std::vector{GoalId(1), GoalId(2)}));
    EXPECT_EQ(Goals().GetGoals()[0].Progress, 1);
    EXPECT_EQ(Goals().GetGoals()[1].Progress, 1);
}

TEST_F(DailyGoalsTest, TheDebugCommandsCompleteNearlyCompleteAndReset) {
    AddGoal(1, Breadth, WinGoal(M::TableSort, 4));
    AddGoal(2, General, WinGoal(M::TableSort, 6, true));
    AddGoal(3, Unique, CompleteGoals(1));
    Start();
    Join();
    auto& nearly = CheatNearlyCompleteDailyGoalCommandExtensions::GetCheatNearlyCompleteDailyGoalCommand(
        Commands(), Guid::Parse(GoalId(1)));
    nearly.Execute();
    // The goal is left one short of its target: 3 of 4. The same 3 units also bring the any-game
    // goal to 3 of 6.
    EXPECT_EQ(Goals().GetGoals()[0].Progress, 3);
    EXPECT_EQ(Goals().GetGoals()[1].Progress, 3) << "the unit counts for every goal it matches";
    // At 3 of 4 there is nothing left to add without completing the goal, so a second run is
    // refused.
    EXPECT_EQ(RefusalNow(nearly), CheatNearlyCompleteDailyGoalCommand::NotFoundMessage);

    CheatCompleteDailyGoalCommandExtensions::ExecuteCheatCompleteDailyGoalCommand(Commands(), Guid());
    EXPECT_TRUE(Goals().AreAllGoalsComplete());
    // One call completes all three goals, and each pays its reward once.
    EXPECT_EQ(Amount(C::Coins), 1 + 2 + 3);
    EXPECT_EQ(RefusalNow(CheatCompleteDailyGoalCommandExtensions::GetCheatCompleteDailyGoalCommand(Commands(), Guid())),
              CheatCompleteDailyGoalCommand::AllCompleteMessage);

    CheatResetDailyGoalsProgressCommandExtensions::ExecuteCheatResetDailyGoalsProgressCommand(Commands());
    // The reset clears progress and completion but keeps the same goals; no new ones are drawn.
    for (const auto& goal : Goals().GetGoals()) EXPECT_EQ(goal.Progress, 0);
    EXPECT_FALSE(Goals().HasAnyCompletedGoal());
    EXPECT_EQ(Amount(C::Coins), 6) << "rewards stay";
}

// Works with config loading alone; no game is started and no event is needed.
class DailyGoalsConfigTest : public test::ConfigServiceFixture {};

TEST_F(DailyGoalsConfigTest, AGoalWithoutItsGoalPartIsLeftOutAtLoadWithAnError) {
    // The type has to be registered before the configs load, so that the loader can turn the name
    // "DGEGoalConfig" into an object.
    configService->Types().Register<DGEGoalConfig>();
    const std::string good = "9d000000000000000000000000000001", none = "9d000000000000000000000000000002",
                      null = "9d000000000000000000000000000003";
    AddConfig("GoodGoal", good, "DGEGoalConfig", {{"BucketType", 2}, {"Goal", WinGoal(M::TableSort, 3, true)}});
    // The three broken configs cover a goal part that is missing, one that is null and one whose
    // type is not known.
    AddConfig("GoalWithoutPart", none, "DGEGoalConfig", {{"BucketType", 2}});
    AddConfig("GoalWithNullPart", null, "DGEGoalConfig", {{"BucketType", 2}, {"Goal", nullptr}});
    AddConfig("UnknownPart", "9d000000000000000000000000000004", "DGEGoalConfig", {{"Goal", {{"$type", "Anything"}}}});
    Boot();
    // Preloading reports failure when configs are rejected, yet the valid goal stays available, as
    // the lookups below show.
    EXPECT_FALSE(Preload());
    const auto& errors = configService->LoadErrors();
    ASSERT_EQ(errors.size(), 3u);
    for (const char* name : {"GoalWithoutPart", "GoalWithNullPart", "UnknownPart"})
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            // The error has to name both the config and the field, so that whoever edits the
            // configs can find the place.
            return e.find(name) != std::string::npos && e.find("Goal") != std::string::npos;
        })) << name;
    DGEGoalConfig* config = nullptr;
    EXPECT_TRUE(configService->TryGetConfig(Guid::Parse(good), config));
    EXPECT_FALSE(configService->TryGetConfig(Guid::Parse(none), config));
    EXPECT_FALSE(configService->TryGetConfig(Guid::Parse(null), config));
}

}  // namespace
}  // namespace parlor
