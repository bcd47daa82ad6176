#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "Game/Core/DepthFirstSearch.h"
#include "Game/Core/SearchLimit.h"
#include "Game/Core/SolverStatus.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"

namespace parlor::columnsort {

class ColumnSortLevelData;

// Exact search for a winning line of taps on a column-sort board. Every move is made by the
// board's own rules (ColumnSortLevelModel::MoveFromTo), and a board the rules call failed is a
// dead end, as the game ends the level there. Boards whose rods are the same up to order count
// once, so the search covers the reachable space quickly.
//
// It sees the true board: hidden pieces included, since a level's set-up is seeded and so fixed.
// Solved therefore means a winning line exists for that board, not that a player who cannot see
// under the boxes always finds it. Unsolvable means no line wins even knowing every piece, so no
// player can win either; it is only claimed after every reachable board was tried. When the state
// budget or the depth limit stops the search first, the answer is Unknown.
class ColumnSortSolver {
public:
    using Status = SolverStatus;
    // What ended a search that answered Unknown.
    using Limit = SearchLimit;

    struct Move {
        int From = 0;
        int To = 0;
        friend bool operator==(const Move&, const Move&) = default;
    };

    struct Options : DepthFirstSearchOptions {
        // Extra rods the player is allowed; they are added before the first move, where an empty
        // rod can only help.
        int ExtraRods = 0;
        // Cut detours out of the line found (a few milliseconds on a large board): for tools
        // that show the moves, not for a bare proof.
        bool Shorten = false;
    };

    // For Solved the taps, rod indices of the board given (extra rods come after its own).
    using Result = DepthFirstSearchResult<Move>;

    static Result Solve(const ColumnSortLevelModel& board, const Options& options);
    static Result Solve(const ColumnSortLevelModel& board) { return Solve(board, Options{}); }
    // The level's board as the game sets it up (seeded fill and colour order). Throws
    // std::logic_error when the level cannot be set up.
    static Result Solve(const ColumnSortLevelData& level, const Options& options);

    static std::string_view StatusName(Status status) { return SolverStatusName(status); }
};

}  // namespace parlor::columnsort
