#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game/Core/DepthFirstSearch.h"
#include "Game/Core/SearchLimit.h"
#include "Game/Core/SolverStatus.h"
#include "TableSortBoard.h"
#include "Utilities/Vector2Int.h"

namespace parlor::tablesort {

// Exact search for a winning line of taps on a table-sort board. Every tap is made by the game's
// model and path finder (TableSortBoard::Tap: the panel of seven and its matches, dispensers
// refilling, boxes opening, muffins becoming tappable), and a board the model calls failed is a
// dead end, as the game ends the level there. Boards are told apart by every cell (kind, muffin,
// whether it is tappable, what a dispenser has left) and the panel's counts, kept whole, so
// Unsolvable is claimed only after every reachable board was tried; a budget or the depth limit
// reached first gives Unknown. It sees inside the boxes and the dispensers. Boosters (the extra
// pool) are not counted on.
class TableSortSolver {
public:
    using Status = SolverStatus;
    using Limit = SearchLimit;

    struct Move {
        // The tapped cell.
        Vector2Int Cell;
        friend bool operator==(const Move&, const Move&) = default;
    };

    using Options = DepthFirstSearchOptions;
    // For Solved the taps, in order.
    using Result = DepthFirstSearchResult<Move>;

    // Throws std::invalid_argument for a board of more than 255 muffin kinds or a dispenser of
    // more than 255 muffins.
    static Result Solve(const TableSortBoard& board, const Options& options);
    static Result Solve(const TableSortBoard& board) { return Solve(board, Options{}); }

    static std::string_view StatusName(Status status) { return SolverStatusName(status); }
    // The taps as "x,y" separated by spaces.
    static std::string MovesText(const std::vector<Move>& moves);
};

}  // namespace parlor::tablesort
