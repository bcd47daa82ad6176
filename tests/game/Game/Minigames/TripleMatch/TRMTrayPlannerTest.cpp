#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Game/Minigames/TripleMatch/TRMTrayPlanner.h"

namespace parlor::triplematch::test {
namespace {

// Four kinds: tray, open objectives and items in reach by kind, and the pick.
struct PickCase {
    const char* name;
    std::vector<int> tray, objectives, reachable;
    int pick;
};

class TRMTrayPlannerTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(TRMTrayPlannerTest, PicksTheKindALookAheadAmongTheItemsInReachFavours) {
    const PickCase& c = GetParam();
    EXPECT_EQ(TRMTrayPlanner::Choose({c.tray, c.objectives, c.reachable}), c.pick);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TRMTrayPlannerTest,
    ::testing::Values(
        PickCase{"NothingInReach", {1, 0, 0, 0}, {3, 0, 0, 0}, {0, 0, 0, 0}, -1},
        PickCase{"CompletesTheWaitingPair", {0, 2, 0, 0}, {3, 0, 0, 0}, {1, 1, 1, 0}, 1},
        // Six waiting: only the kind that merges keeps the level alive.
        PickCase{"NeverFillsTheLastSlotWithoutAMerge", {2, 2, 2, 0}, {3, 3, 3, 0}, {0, 0, 1, 5}, 2},
        // Five waiting: a single of a new kind would leave one slot; the pair's match merges.
        PickCase{"TakesTheMatchOverANewKindNearAFullTray", {2, 2, 1, 0}, {1, 1, 0, 0}, {0, 0, 2, 3}, 2},
        PickCase{"PrefersTheObjectiveKindOfTwoEqualTriples", {0, 0, 0, 0}, {3, 0, 0, 0}, {3, 3, 0, 0}, 0},
        // A lone objective item with its match out of reach waits; the triple of strangers goes.
        PickCase{"TakesATripleOverAnObjectiveItemWithoutAMatchInReach", {0, 0, 0, 0}, {3, 0, 0, 0}, {1, 0, 3, 0}, 2},
        // Only the objective wins at once.
        PickCase{"WinsByTheLastObjectiveItem", {0, 2, 0, 0}, {0, 1, 0, 0}, {3, 1, 0, 0}, 1}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// Where the height of the item a tap of each kind takes is known.
struct TRMHeightPickCase {
    const char* name;
    std::vector<int> tray, objectives, reachable;
    std::vector<double> heights;
    int pick;
};

class TRMTrayPlannerHeightTest : public ::testing::TestWithParam<TRMHeightPickCase> {};

TEST_P(TRMTrayPlannerHeightTest, WeighsTheHeightOfTheItemATapTakesBesideTheLookAhead) {
    const TRMHeightPickCase& c = GetParam();
    EXPECT_EQ(TRMTrayPlanner::Choose({c.tray, c.objectives, c.reachable}, c.heights), c.pick);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TRMTrayPlannerHeightTest,
    ::testing::Values(
        // Two equal triples: the one on top of the heap opens it.
        TRMHeightPickCase{"TakesTheHigherOfTwoEqualTriples", {0, 0, 0, 0}, {0, 0, 0, 0}, {3, 3, 0, 0}, {0.02, 0.12, 0, 0}, 1},
        // Six waiting: however high the stranger lies, only the match keeps the level alive.
        TRMHeightPickCase{"NeverFillsTheLastSlotForAHighItem", {2, 2, 2, 0}, {3, 3, 3, 0}, {0, 0, 1, 5}, {0, 0, 0.01, 0.5}, 2},
        // No heights: the look-ahead alone, as without them.
        TRMHeightPickCase{"WithoutHeightsAsBefore", {0, 2, 0, 0}, {3, 0, 0, 0}, {1, 1, 1, 0}, {}, 1}),
    [](const ::testing::TestParamInfo<TRMHeightPickCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parlor::triplematch::test
