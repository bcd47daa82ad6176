#pragma once

#include <string>
#include <string_view>

#include "Game/Core/DepthFirstSearch.h"
#include "Game/Core/SearchLimit.h"
#include "Game/Core/SolverStatus.h"
#include "TRMPileBoard.h"

namespace parlor::triplematch {

// Exact search for a line of collects that wins a triple-match level without boosters or the
// clock: only free items are taken, and a board whose tray overflowed is a dead end. A board is
// known by the items still on the field (the tray and the objectives follow from what was
// taken), kept whole. Two free items of one kind that lie over nothing still on the field lead
// to equal futures, so only the first is tried. Unsolvable only after every reachable board was
// tried; a budget or the depth limit reached first answers Unknown.
class TRMPileSolver {
public:
    using Status = SolverStatus;
    using Limit = SearchLimit;

    struct Move {
        // The item's index in the level's "items".
        int Item = 0;
        friend bool operator==(const Move&, const Move&) = default;
    };

    using Options = DepthFirstSearchOptions;
    using Result = DepthFirstSearchResult<Move>;

    static Result Solve(const TRMPileBoard& board, const Options& options);
    static Result Solve(const TRMPileBoard& board) { return Solve(board, Options{}); }

    static std::string_view StatusName(Status status) { return SolverStatusName(status); }
};

}  // namespace parlor::triplematch
