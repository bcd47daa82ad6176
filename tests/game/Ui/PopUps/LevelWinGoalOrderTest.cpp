/*
 * Checks which goals a won level lists, in what order and with what counts, for both the classic
 * win popup and the reward popup. SetUp registers test goals as extra configs before the game
 * starts; Goal builds one reported goal state, WinWith wraps lists of them as progress results in
 * a command context, and each popup's static function reads that context together with the goal
 * data provider. Results are compared as short strings: "1x2+" is goal 1, two steps, complete. The
 * remaining tests cover the star gallery's rewards and the comparer behind the order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/DailyGoalsEvent/ApplyDailyGoalsProgressCommand.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Ui/PopUps/Framework/WinMinigamePopup.h"
#include "Ui/PopUps/LevelWinPopUpPresenter.h"
#include "support/MetaGameFixture.h"

namespace parlor {
namespace {

using nlohmann::json;
using State = DGEGoalCompletionState;

// Goals "9d…0<n>" over the meta game: 1 and 2 win two column-sort levels, 3 wins four, 4 has a
// target of zero, 5 and 6 are Unique-bucket goals of goals.
class LevelWinGoalOrderTest : public test::MetaGameTest {
protected:
    // Two characters, 29 zeros and one digit make 32, so the digit sits at index 31, where the
    // substr(31) calls below read it back. n has to stay a single digit, since 10 would make the
    // id 33 characters long.
    static std::string GoalId(int n) { return "9d" + std::string(29, '0') + std::to_string(n); }
    // Only queues the config: SetUp adds the goals first and calls Start last.
    void AddGoal(int n, int bucket, json goal) {
        extraConfigs.push_back({"Goal" + std::to_string(n), GoalId(n), "DGEGoalConfig",
                                {{"BucketType", bucket},
                                 {"Goal", goal},
                                 {"Conditions", json::array()},
                                 {"Reward", {{"Config", ResourceConfigConstants::Coins.ToString()}, {"Amount", n}}},
                                 {"DropChancePercentage", 100}}});
    }
    void SetUp() override {
        const json win2 = {{"$type", "DGEWinLevelGoalConfig"}, {"MinigameType", 1}, {"AnyMinigame", false}, {"Amount", 2}};
        // Goals 1 and 2 share one target and differ in bucket and id, so equal progress gives a
        // tie that state or id has to settle.
        AddGoal(1, 0, win2);
        AddGoal(2, 1, win2);
        AddGoal(3, 0, {{"$type", "DGEWinLevelGoalConfig"}, {"MinigameType", 1}, {"AnyMinigame", false}, {"Amount", 4}});
        AddGoal(4, 2, {{"$type", "DGEWinLevelGoalConfig"}, {"MinigameType", 1}, {"AnyMinigame", false}, {"Amount", 0}});
        const json goals2 = {{"$type", "DGECompleteGoalsGoalConfig"}, {"GoalsToComplete", 2}, {"AllGoals", false}};
        AddGoal(5, 3, goals2);
        AddGoal(6, 3, goals2);
        Start();
    }
    DGEDataProvider& Goals() { return Service<DGEDataProvider>(); }

    // State is set apart from progress, so a goal can be at its target and still be reported
    // incomplete: Goal(1, 2) is 2 of 2 without being complete.
    static DGEActiveGoalData Goal(int n, int progress, State state = State::Incomplete) {
        DGEActiveGoalData goal;
        goal.Config = DGEGoalConfigReference(SerializableGuid(GoalId(n)));
        goal.Progress = progress;
        goal.State = state;
        return goal;
    }
    // A win whose progress commands reported these goals, one command per list.
    static CommandContext WinWith(const std::vector<std::vector<DGEActiveGoalData>>& steps) {
        CommandContext context;
        // Results keep the order of the lists, which is what makes the state in a later list the
        // latest one.
        for (const auto& updated : steps) {
            auto result = std::make_shared<ApplyDailyGoalsProgressCommandResult>();
            result->UpdatedGoals = updated;
            context.DescendentResults.push_back(result);
        }
        return context;
    }
    // "<goal>x<steps>" in display order.
    std::vector<std::string> Gathered(const std::vector<std::vector<DGEActiveGoalData>>& steps) {
        std::vector<std::string> shown;
        for (const LevelWinGoalEntry& entry : LevelWinPopUpPresenter::GatherUpdatedDailyGoals(WinWith(steps), Goals()))
            shown.push_back(entry.Goal.Config.Uuid().ToString().substr(31) + "x" + std::to_string(entry.Steps) +
                            (entry.Goal.IsComplete() ? "+" : ""));
        return shown;
    }
};

TEST_F(LevelWinGoalOrderTest, TheWinsGoalsAreListedOnceEachInTheirOrder) {
    using List = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<std::vector<DGEActiveGoalData>> steps;
        List shown;
    };
    // In fractions, goal 3 at 1 of 4 is 0.25 and follows goal 1 at 1 of 2, 0.5. Goal 3 at 2 of 4
    // is 0.5 and follows goal 4, whose 1 over a zero target gives 1. Goal 5 at 0.5 still precedes
    // goal 1 at 1.0, because it is a complete Unique goal.
    const std::vector<Case> cases{
        {"no goal advanced", {}, {}},
        {"no progress command", {{}}, {}},
        {"one goal advanced twice, in its latest state", {{Goal(1, 1)}, {Goal(1, 2, State::Complete)}}, {"1x2+"}},
        {"the higher fraction first", {{Goal(3, 1), Goal(1, 1)}}, {"1x1", "3x1"}},
        {"a complete Unique goal first even below the others' fraction, an incomplete one left out",
         {{Goal(1, 2, State::Complete), Goal(6, 1), Goal(5, 1, State::Complete)}},
         {"5x1+", "1x1+"}},
        {"equal fraction and state: both kept, by config id", {{Goal(2, 1), Goal(1, 1)}}, {"1x1", "2x1"}},
        {"equal fraction, complete first", {{Goal(1, 2), Goal(2, 2, State::Complete)}}, {"2x1+", "1x1"}},
        {"a zero target counts as one", {{Goal(3, 2), Goal(4, 1)}}, {"4x1", "3x1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gathered(c.steps), c.shown);
        // The same whatever order the goals were reported in.
        auto reversed = c.steps;
        // Goals are reversed inside each step, while the steps keep their order: swapping steps
        // would change which state is the latest.
        for (auto& step : reversed) std::reverse(step.begin(), step.end());
        EXPECT_EQ(Gathered(reversed), c.shown);
    }
}

TEST_F(LevelWinGoalOrderTest, TheRewardPopupCountsAGoalOncePerProgressResultInTheSameOrder) {
    using List = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<std::vector<DGEActiveGoalData>> steps;
        List shown;
    };
    // Here a goal repeated inside one result adds one to its count, and the last repeat supplies
    // the state. That makes order inside a list matter, so these cases are not run reversed.
    const std::vector<Case> cases{
        {"no goal advanced", {}, {}},
        {"reported twice by one result: counted once, in its latest state", {{Goal(1, 1), Goal(1, 2, State::Complete)}}, {"1x1+"}},
        {"two results, two counts", {{Goal(1, 1)}, {Goal(1, 2, State::Complete)}}, {"1x2+"}},
        {"an incomplete Unique goal is not counted, a complete one is, first",
         {{Goal(3, 1), Goal(6, 1), Goal(5, 2, State::Complete)}},
         {"5x1+", "3x1"}},
        {"the higher fraction first", {{Goal(3, 1), Goal(1, 1)}}, {"1x1", "3x1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List shown;
        for (const auto& [goal, count] : WinMinigamePopup::CountDailyGoals(WinWith(c.steps), Goals()))
            shown.push_back(goal.Config.Uuid().ToString().substr(31) + "x" + std::to_string(count) + (goal.IsComplete() ? "+" : ""));
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(LevelWinGoalOrderTest, TheRewardPopupCollectsOnlyTheStarGallerysGrants) {
    CommandContext chain;
    // Two star gallery grants of 10 coins surround one of another source; a sum of 20 shows that
    // the middle one was left out, where 30 would mean it was counted.
    for (const auto source : {ResourceChanged::Source::StarGallery, ResourceChanged::Source::NewPlayerGrant, ResourceChanged::Source::StarGallery}) {
        auto added = std::make_shared<AddResourcesCommandResult>();
        added->Params.Source = source;
        added->ChangedResources = ResourceCollection{ResourceData(ResourceConfigConstants::Coins, 10)};
        chain.DescendentResults.push_back(added);
    }
    EXPECT_EQ(WinMinigamePopup::StarGalleryRewards(chain).Get(ResourceConfigConstants::Coins).Amount, 20);
    EXPECT_TRUE(WinMinigamePopup::StarGalleryRewards(CommandContext{}).IsEmpty());
}

TEST_F(LevelWinGoalOrderTest, TheOrderIsStrictAndConsistentOverEveryPair) {
    const LevelWinPopUpPresenter::EqualityComparer order(Goals());
    // The fraction is not capped at 1: 3 over a divisor of 1 stays 3.
    EXPECT_FLOAT_EQ(order.ProgressFraction(Goal(4, 3)), 3.0f) << "a zero target divides by one";
    // The sample is rich in ties: goals 1, 2 and 3 are all at one half, and goals 5 and 6 are both
    // complete at 2 of 2. Goals 1 and 4 appear in two states each.
    const std::vector<DGEActiveGoalData> goals{Goal(1, 1), Goal(2, 1), Goal(3, 2), Goal(4, 0), Goal(4, 1), Goal(5, 2, State::Complete),
                                               Goal(6, 2, State::Complete), Goal(1, 2, State::Complete)};
    for (const auto& x : goals) {
        EXPECT_EQ(order.Compare(x, x), 0);
        for (const auto& y : goals) {
            EXPECT_EQ(order.Compare(x, y), -order.Compare(y, x));
            // Entries with the same id are exempt, since they are one goal in two states.
            if (x.Config.Id() != y.Config.Id()) {
                EXPECT_NE(order.Compare(x, y), 0) << "two goals never merge";
            }
            for (const auto& z : goals) {
                // Transitivity over every triple; sorting with a comparer that breaks it is
                // undefined behaviour in the standard library.
                if (order(x, y) && order(y, z)) {
                    EXPECT_TRUE(order(x, z));
                }
            }
        }
    }
}

}  // namespace
}  // namespace parlor
