/*
 * Checks the conversions between grid cells, whose rows count downwards, and vectors whose y axis
 * points up, together with the steps between neighbouring cells.
 */
#include "Extensions/Vector2IntExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace parlor {
namespace {

using tablesort::SpawnerDirection;

TEST(Vector2IntExtensionsTest, GridRowsCountDownwardsSoYFlips) {
    EXPECT_EQ(Vector2IntExtensions::ToV3({2, 3}), (Vector3Int{2, -3, 0}));
    EXPECT_EQ(Vector2IntExtensions::ToV3({2, 3}, 5), (Vector3Int{2, -3, 5}));
    // The way back flips y again and drops z, so a cell survives the round trip.
    EXPECT_EQ(Vector2IntExtensions::ToV2(Vector3Int{2, -3, 5}), (Vector2Int{2, 3}));
    EXPECT_EQ(Vector2IntExtensions::ToV2(Vector2Int{2, 3}), (Vector2Int{2, -3}));
}

TEST(Vector2IntExtensionsTest, DirectionsAndNeighboursAgree) {
    struct Case {
        SpawnerDirection direction;
        Vector2Int step;
        Vector2Int neighbourOf22;
    };
    // Up is y - 1 because rows count downwards: from (2, 2) it leads to (2, 1).
    const Case cases[] = {
        {SpawnerDirection::Up, {0, -1}, {2, 1}},
        {SpawnerDirection::Right, {1, 0}, {3, 2}},
        {SpawnerDirection::Down, {0, 1}, {2, 3}},
        {SpawnerDirection::Left, {-1, 0}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        EXPECT_EQ(Vector2IntExtensions::ToDirection(c.step), c.direction);
        EXPECT_EQ(Vector2IntExtensions::GetInDirection({2, 2}, c.direction), c.neighbourOf22);
    }
    // An unknown direction gives back the starting cell, whereas an unknown step makes ToDirection
    // throw.
    EXPECT_EQ(Vector2IntExtensions::GetInDirection({2, 2}, static_cast<SpawnerDirection>(9)), (Vector2Int{2, 2}));
}

TEST(Vector2IntExtensionsTest, NonUnitStepHasNoDirection) {
    try {
        // A diagonal step matches none of the four directions.
        Vector2IntExtensions::ToDirection({1, 1});
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Vector2Int (1, 1) cannot be converted to SpawnerDirection");
    }
}

}  // namespace
}  // namespace parlor
