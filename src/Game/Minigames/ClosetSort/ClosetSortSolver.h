#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "Game/Core/SearchLimit.h"
#include "Game/Core/SolverStatus.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Utilities/Vector2Int.h"

namespace parlor::closetsort {

// Exact search for a winning line of moves on a closet-sort board. Every move is made by the
// board's own rules (ClosetSortLevelModel::MoveFromTo) and a board the rules call failed is a
// dead end, as the game ends the level there. Boards are told apart by every cell's content, kept
// whole, so Unsolvable is a proof: it is only claimed after every reachable board was tried. A
// stop on the state budget or the depth limit gives Unknown. It sees what the boxes hold.
class ClosetSortSolver {
public:
    using Status = SolverStatus;
    // What ended a search that answered Unknown.
    using Limit = SearchLimit;

    struct Move {
        // Play addresses: (shelf index, cell index).
        Vector2Int From;
        Vector2Int To;
        friend bool operator==(const Move&, const Move&) = default;
    };

    struct Options {
        // Most distinct boards kept; reaching it gives Unknown.
        int StateBudget = 200000;
        // Most bytes the search's own records (the boards seen, the boards and move lists along
        // the line) may take; reaching it gives Unknown. 0: no limit.
        std::size_t MemoryBudget = 0;
        // Asked after each board; true stops the search with Unknown (a tool's time limit).
        std::function<bool()> Stop = {};
        // Longest line of moves followed; reaching it gives Unknown.
        int MaxDepth = 500;
        // Cut detours out of the line found: for tools that show the moves, not for a bare proof.
        bool Shorten = false;
    };

    struct Result {
        Status Outcome = Status::Unknown;
        // For Solved: the moves, in order.
        std::vector<Move> Moves;
        int StatesVisited = 0;
        Limit StoppedBy = Limit::None;
        // Boards the search left again without a win below them.
        int Backtracks = 0;
    };

    static Result Solve(const ClosetSortLevelModel& board, const Options& options);
    static Result Solve(const ClosetSortLevelModel& board) { return Solve(board, Options{}); }

    // "solved", "unsolvable" or "unknown".
    static std::string_view StatusName(Status status) { return SolverStatusName(status); }
};

}  // namespace parlor::closetsort
