#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game/Core/SearchLimit.h"
#include "Game/Core/SolverStatus.h"

namespace parlor::arrowsaway {

class ARALevelData;

// The exact answer for an arrows-away level. An arrow can leave once every arrow its ray meets
// has left, and arrows never move otherwise, so the level is solvable exactly when no ray holds
// its own arrow and "A's ray meets B" has no cycle; the launch order is then an order of that
// graph. No search, so no budget: the answer is never unknown.
class ARASolver {
public:
    using Status = SolverStatus;
    using Limit = SearchLimit;

    struct Move {
        // The arrow's id (its index in the level's "arrows").
        int Arrow = 0;
        friend bool operator==(const Move&, const Move&) = default;
    };

    struct Result {
        Status Outcome = Status::Unknown;
        // For Solved: a launch order that empties the grid without a blocked tap.
        std::vector<Move> Moves;
        // Arrows looked at.
        int StatesVisited = 0;
        Limit StoppedBy = Limit::None;
        // For Unsolvable: the self-blocked arrow or the cycle, in words.
        std::string Reason;
        // The self-blocked arrow, or the arrows of the cycle in ray order; empty when solved.
        std::vector<int> Culprits;
        // The longest chain of arrows each waiting for the next (1 when all are free at once).
        int Depth = 0;
        // Arrows free at the start.
        int FreeAtStart = 0;
    };

    // The arrows each arrow's ray meets on the starting grid, nearest first.
    static std::vector<std::vector<int>> RayGraph(const ARALevelData& level);
    static Result Solve(const ARALevelData& level);
    static std::string_view StatusName(Status status) { return SolverStatusName(status); }
};

}  // namespace parlor::arrowsaway
