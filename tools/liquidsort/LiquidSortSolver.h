#pragma once

#include <string_view>
#include <vector>

#include "Game/Core/DepthFirstSearch.h"
#include "Game/Core/SearchLimit.h"
#include "Game/Core/SolverStatus.h"
#include "LiquidSortBoard.h"

namespace parlor::liquidsort {

// Exact search for a winning line of pours on a liquid-sort board. Every pour is made by the
// game's rules (LiquidSortBoard::Pour: the pour, the reveal, the lifted veils and the thaw of row
// neighbours), and a board the rules call lost is a dead end, as the game ends the level there.
// Bottles keep their places (rows decide what a completion thaws), so boards count once only
// when equal bottle for bottle.
//
// It sees the true board, hidden units included: the set-up is seeded, so they are fixed by the
// file. Solved says a winning line exists; Unsolvable is claimed only after every reachable board
// was tried; when a budget or the depth limit stops the search first the answer is Unknown.
class LiquidSortSolver {
public:
    using Status = SolverStatus;
    using Limit = SearchLimit;

    struct Move {
        int From = 0;
        int To = 0;
        friend bool operator==(const Move&, const Move&) = default;
    };

    using Options = DepthFirstSearchOptions;
    // For Solved the pours, as bottle indices.
    using Result = DepthFirstSearchResult<Move>;

    static Result Solve(const LiquidSortBoard& board, const Options& options);
    static Result Solve(const LiquidSortBoard& board) { return Solve(board, Options{}); }

    static std::string_view StatusName(Status status) { return SolverStatusName(status); }
};

}  // namespace parlor::liquidsort
