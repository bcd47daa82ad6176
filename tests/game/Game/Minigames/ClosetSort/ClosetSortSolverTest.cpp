/*
 * Runs the solver on a table of small boards and compares each outcome by its printed name, so a
 * mismatch reads as text. A Solved result is replayed move by move on a copy of the start board,
 * which must accept each move and end solved. Unsolvable and Unknown results must carry no moves.
 */
#include "Game/Minigames/ClosetSort/ClosetSortSolver.h"

#include <gtest/gtest.h>

#include <vector>

#include "ClosetSortBoardText.h"

namespace parlor::closetsort {
namespace {

using boardtext::Shelf;
using Status = ClosetSortSolver::Status;

TEST(ClosetSortSolverTest, ProvesWinsByReplayAndUnsolvableOnlyAfterTheWholeSpace) {
    struct Case {
        const char* name;
        std::vector<ShelfDto> shelves;
        ClosetSortSolver::Options options;
        Status outcome;
    };
    // Four cases share this board, so whether they end in Solved or Unknown depends on the options
    // alone.
    const std::vector<ShelfDto> cycle{Shelf(0, 0, "123"), Shelf(4, 0, "231"), Shelf(8, 0, "312")};
    const Case cases[] = {
        {"already solved", {Shelf(0, 0, "...")}, {}, Status::Solved},
        {"a box opens on landing and completes the win",
         {Shelf(0, 0, "a", ShelfType::Hidden), Shelf(0, 1, "211"), Shelf(4, 1, "22.")}, {}, Status::Solved},
        {"three shelves of mixed items", cycle, {}, Status::Solved},
        {"the line with its detours cut", cycle, {.Shorten = true}, Status::Solved},
        {"items that fell onto a Locked shelf never clear",
         {Shelf(0, 0, "11."), Shelf(4, 0, "1.."), Shelf(0, 1, "2", ShelfType::Locked)}, {}, Status::Unsolvable},
        {"a board the rules call failed", {Shelf(0, 0, "12"), Shelf(3, 0, "12")}, {}, Status::Unsolvable},
        {"the state budget runs out", cycle, {.StateBudget = 2}, Status::Unknown},
        {"the depth limit is reached", cycle, {.MaxDepth = 1}, Status::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClosetSortLevelModel start(c.shelves);
        const auto result = ClosetSortSolver::Solve(start, c.options);
        EXPECT_EQ(ClosetSortSolver::StatusName(result.Outcome), ClosetSortSolver::StatusName(c.outcome));
        if (result.Outcome != Status::Solved) {
            EXPECT_TRUE(result.Moves.empty());
            continue;
        }
        // The line wins when played through the rules, and never passes a failed board.
        ClosetSortLevelModel board = start;
        // An empty line skips the loop, and the check after it then judges the start board itself,
        // as for the case that is already solved.
        for (const auto& move : result.Moves) {
            // A failed ASSERT leaves the whole test, so the cases after this one would not run;
            // the trace names the case.
            ASSERT_TRUE(board.CanPlay());
            std::vector<MoveData> steps;
            ShelfElement replaced;
            bool interactable = false;
            ASSERT_TRUE(board.MoveFromTo(move.From, move.To, steps, replaced, interactable));
        }
        EXPECT_TRUE(board.IsLevelSolved());
    }
}

}  // namespace
}  // namespace parlor::closetsort
