#pragma once

#include <string_view>

#include "ColumnSortExtBoard.h"
#include "Game/Core/DepthFirstSearch.h"
#include "Game/Core/SearchLimit.h"
#include "Game/Core/SolverStatus.h"

namespace parlor::columnsortext {

// Exact search for a winning line of moves on a board of the extended column sort: column sort's
// search (the shared depth-first search, likeliest moves first, boards equal up to rod order
// counted once) over this game's own rules (ColumnSortExtBoard::Move). The rules depend on no
// rod's place, so boards whose rods differ only in order are one board to it.
//
// It sees the true board, hidden pieces included: the set-up is seeded, so they are fixed by the
// file. Solved says a winning line exists; Unsolvable is claimed only after every reachable board
// was tried; when a budget or the depth limit stops the search first the answer is Unknown.
class ColumnSortExtSolver {
public:
    using Status = SolverStatus;
    using Limit = SearchLimit;

    struct Move {
        int From = 0;
        int To = 0;
        friend bool operator==(const Move&, const Move&) = default;
    };

    using Options = DepthFirstSearchOptions;
    // For Solved the moves, as rod indices of the board given.
    using Result = DepthFirstSearchResult<Move>;

    static Result Solve(const ColumnSortExtBoard& board, const Options& options);
    static Result Solve(const ColumnSortExtBoard& board) { return Solve(board, Options{}); }

    static std::string_view StatusName(Status status) { return SolverStatusName(status); }
};

}  // namespace parlor::columnsortext
