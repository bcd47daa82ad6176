/*
 * Checks which parameters a board adds to the analytics events of a level. Each case draws a board
 * as text, wraps its model in the analytics object and compares the whole parameter set for the
 * start of a level. A key that should be absent therefore fails the test just as a wrong value
 * does. The other statuses must yield a set that is present but empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableSortBoardText.h"

#include "Game/Minigames/TableSort/Analytics/TableSortExtensions.h"
#include "Game/Minigames/TableSort/Analytics/TableSortLevelDataAnalytics.h"

namespace parlor::tablesort {
namespace {

// Builds the model from the text board's size and cells, keeping the cells in reading order, on
// which the order of the colours depends.
TableSortLevel Board(const std::vector<std::string>& rows, const std::vector<std::string>& queues = {}) {
    const TableSortLevelData data = boardtext::Level(rows, queues);
    return TableSortLevel(data.Width, data.Height, data.FrameId, data.Cells);
}

TEST(TableSortLevelDataAnalyticsTest, TheStartParametersDescribeTheBoardAndItsObstacles) {
    // `rows` and `queues` are what the text board takes; `expected` is the complete set, not a
    // selection from it.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> queues;
        AnalyticsParameters expected;
    };
    // Keys for obstacles appear when the board has such obstacles, so the first case has none of
    // them. An empty queue keeps the dispenser count but drops the item count. Muffins in boxes
    // and queues count towards the totals: with "vR", ".r" and the queue "gg" there are two queued
    // greens, one boxed red and one open red, which makes four.
    const Case cases[] = {
        {"six red then three blue", {"rrrrrruuu"}, {}, {{"tableSortUniqueColors", "Red:6,Blue:3"}, {"tableSortTotalMuffins", 9}}},
        {"a dispenser with an empty queue",
         {"v", "."},
         {""},
         {{"obstaclesPresent", "TableSortDispenser"}, {"tableSortUniqueColors", ""}, {"tableSortTotalMuffins", 0}, {"tableSortDispenserCount", 1}}},
        // Colours are listed as the level file first names them: row by row here, where a walk
        // down the columns would name red before the dispenser's green.
        {"file order, not column order",
         {"uv", "r."},
         {"g"},
         {{"obstaclesPresent", "TableSortDispenser"},
          {"tableSortUniqueColors", "Blue:1,Green:1,Red:1"},
          {"tableSortTotalMuffins", 3},
          {"tableSortDispenserCount", 1},
          {"tableSortDispenserItemCount", 1}}},
        {"a dispenser and a box",
         {"vR", ".r"},
         {"gg"},
         {{"obstaclesPresent", "TableSortDispenser,TableSortBox"},
          {"tableSortUniqueColors", "Green:2,Red:2"},
          {"tableSortTotalMuffins", 4},
          {"tableSortBoxCount", 1},
          {"tableSortDispenserCount", 1},
          {"tableSortDispenserItemCount", 2}}},
        {"boxes alone, ground and empty cells skipped", {"#U.", "uu."}, {}, {{"obstaclesPresent", "TableSortBox"}, {"tableSortUniqueColors", "Blue:3"}, {"tableSortTotalMuffins", 3}, {"tableSortBoxCount", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableSortLevelDataAnalytics analytics(Board(c.rows, c.queues));
        EXPECT_EQ(analytics.AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Start), c.expected);
    }
}

// Uses a board with a box and a dispenser, which would give a full set at the start, so the
// emptiness comes from the status and not from the board.
TEST(TableSortLevelDataAnalyticsTest, NothingIsAddedAtTheEndOfALevel) {
    TableSortLevelDataAnalytics analytics(Board({"vR", ".r"}, {"gg"}));
    for (const auto status : {IAnalyticsService::LevelStatus::Win, IAnalyticsService::LevelStatus::Lose, IAnalyticsService::LevelStatus::Abandon}) {
        SCOPED_TRACE(static_cast<int>(status));
        const std::optional<AnalyticsParameters> parameters = analytics.AdditionalParamsForAnalytics(status);
        // An empty set and no set at all are different answers; the first is required here.
        ASSERT_TRUE(parameters.has_value());
        EXPECT_TRUE(parameters->empty());
    }
    // A plain muffin is not an obstacle and has no name of its own in the analytics.
    EXPECT_EQ(TableSortExtensions::ToAnalyticsValue(BoardElementType::Item), "unknown");
}

}  // namespace
}  // namespace parlor::tablesort
