#pragma once

#include "ARASolver.h"

namespace parlor::arrowsaway {

class ARALevelData;

// A plain search over tap orders on the game's own grid and tap rule, to cross-check the
// solver on small boards: from each grid it launches every free arrow in turn, keeps each set of
// arrows left once, and stops at an empty grid. Only free arrows are tapped, as a blocked tap
// changes no grid. Unsolvable only once every reachable grid was seen; the budget reached
// first answers Unknown. At most 64 arrows.
class ARATapSearch {
public:
    static ARASolver::Result Solve(const ARALevelData& level, int stateBudget);
};

}  // namespace parlor::arrowsaway
