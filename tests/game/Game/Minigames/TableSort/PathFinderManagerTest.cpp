/*
 * Checks how ways out are found on small boards written as text, where x runs right, y runs down
 * and the last row is the exit row. Each board is turned into a level and handed to Prepare before
 * a path or an affected list is asked for, because the search works on that prepared level.
 */
#include "Game/Minigames/TableSort/Managers/PathFinderManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/Game/Minigames/TableSort/TableSortBoardText.h"

namespace parlor::tablesort {
namespace {

using Cells = std::vector<Vector2Int>;

TEST(PathFinderManagerTest, FindsWaysOutToAnEmptyExitCellInTheDirectionOrder) {
    // A path holds both the start and the exit cell, so a muffin already in the exit row has a
    // path of one cell. An empty path stands for no way out.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Vector2Int start;
        bool clickable;
        Cells path;
        // GetAffectedCells of this position, when given.
        std::optional<Vector2Int> cleared = std::nullopt;
        Cells affected = {};
    };
    const Case cases[] = {
        {"a muffin in the exit row, boxed in by walls", {"###", "#r#", "#u#"}, {1, 2}, true, {{1, 2}}},
        {"a muffin above it, with no free cell", {"###", "#r#", "#u#"}, {1, 1}, false, {}},
        {"an Empty route ending on Ground in the exit row", {"r..", "##.", "#.#"}, {0, 0}, false, {}},
        {"straight down, though sideways routes exist", {".r.", "...", "..."}, {1, 0}, true, {{1, 0}, {1, 1}, {1, 2}}},
        {"equal routes: down first, then right before left", {".r.", "...", ".#."}, {1, 0}, true, {{1, 0}, {1, 1}, {2, 1}, {2, 2}}},
        {"off the board", {"r", "."}, {3, 0}, false, {}},
        {"a box with a way out is affected", {"#U#", "#..", "##."}, {1, 0}, false, {{1, 0}, {1, 1}, {2, 1}, {2, 2}}, Vector2Int{1, 1},
         {{1, 0}}},
        {"an exit-row muffin is, a box without a way out is not", {"#U#", "#.#", "#r#"}, {1, 2}, true, {{1, 2}}, Vector2Int{1, 1},
         {{1, 2}}},
        {"an enclosed position gives none", {"###", "#.r", "###", "..."}, {2, 1}, false, {}, Vector2Int{1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableSortLevel level = boardtext::Model(c.rows);
        // Each case gets its own level and manager, so no clickable mark or path is carried over
        // from the case before.
        PathFinderManager paths;
        paths.Prepare(level);
        EXPECT_EQ(paths.FindPath(c.start), !c.path.empty());
        EXPECT_EQ(paths.GetPath(c.start), c.path);
        const CellModel* cell = nullptr;
        // The start may lie off the board, as (3, 0) does on a board one cell wide; there is no
        // cell to ask then.
        if (level.TryGetCell(c.start, cell)) {
            EXPECT_EQ(cell->IsClickable(), c.clickable);
        }
        if (c.cleared) {
            EXPECT_EQ(paths.GetAffectedCells(*c.cleared), c.affected);
        }
    }
}

TEST(PathFinderManagerTest, PreparingMarksReachableMuffinsButLeavesBoxesAndTheAffectedListIsReused) {
    TableSortLevel level = boardtext::Model({"rUg", "u..", "y#."});
    PathFinderManager paths;
    paths.Prepare(level);
    const auto clickable = [&](Vector2Int p) { return level.Items().at(p)->IsClickable(); };
    EXPECT_TRUE(clickable({0, 2})) << "exit row";
    // Items that touch the free region (1, 1), (2, 1), (2, 2) can leave through its last cell,
    // which is in the exit row.
    EXPECT_TRUE(clickable({0, 1})) << "next to the floor that reaches (2, 2)";
    EXPECT_TRUE(clickable({2, 0}));
    EXPECT_FALSE(clickable({1, 0})) << "a box is never made clickable by preparing";
    // The neighbours of (0, 0) are a box and another muffin, so it has no free cell to step to.
    EXPECT_FALSE(clickable({0, 0}));
    EXPECT_TRUE(paths.IsCellFreeOrEmpty({1, 1}));
    EXPECT_FALSE(paths.IsCellFreeOrEmpty({1, 2})) << "a wall";
    // A position off the board is answered with false, so callers may ask about neighbours without
    // a range check.
    EXPECT_FALSE(paths.IsCellFreeOrEmpty({7, 7}));
    EXPECT_TRUE(paths.IsValidPosition({2, 2}));
    EXPECT_FALSE(paths.IsValidPosition({3, 0}));
    EXPECT_FALSE(paths.IsValidPosition({0, -1}));

    // The region of (1, 1) reaches (2, 2); its neighbours in the order the flood fill meets
    // them, already clickable muffins included.
    const std::vector<Vector2Int>& affected = paths.GetAffectedCells({1, 1});
    // From (1, 1) the fill meets (0, 1) and (1, 0), then (2, 0) by way of (2, 1). The muffin at
    // (0, 2) is clickable but touches no cell of the region, so it is absent.
    EXPECT_EQ(affected, (Cells{{0, 1}, {1, 0}, {2, 0}}));
    const std::vector<Vector2Int>* first = &affected;
    // Since the list is shared between calls, a caller that needs it beyond the next call has to
    // copy it.
    EXPECT_EQ(&paths.GetAffectedCells({2, 2}), first) << "the same list object every call";
}

}  // namespace
}  // namespace parlor::tablesort
