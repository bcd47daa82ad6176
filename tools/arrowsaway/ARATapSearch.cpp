/*
 * Tries launch orders depth first on copies of the game's grid model, remembering the sets of
 * arrows left as 64-bit masks. Solve sets up the full mask, runs the search and turns its flags
 * into a result.
 */
#include "ARATapSearch.h"

#include <cstdint>
#include <stdexcept>
#include <unordered_set>

#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Minigames/ArrowsAway/Models/ARAGridBuilder.h"

namespace parlor::arrowsaway {

namespace {

struct Search {
    int budget;
    std::unordered_set<std::uint64_t> seen;
    std::vector<ARASolver::Move> line;
    bool stopped = false;

    // Whether the grid can be emptied from here; `left` holds the arrows still on it.
    bool From(const ARAGridModel& grid, std::uint64_t left) {
        if (grid.Arrows().empty()) return true;
        // A set seen before has already failed, since a success returns straight through all
        // callers.
        if (!seen.insert(left).second) return false;
        // The set is inserted before this check, so the reported state count can be one above the
        // budget.
        if (static_cast<int>(seen.size()) > budget) {
            stopped = true;
            return false;
        }
        for (const auto& arrow : grid.Arrows()) {
            if (grid.TryGetBlockingArrow(arrow)) continue;
            // The launch happens on a copy, which keeps this grid intact for the next arrow in the
            // loop.
            ARAGridModel next = grid;
            next.RemoveArrow(arrow);
            line.push_back({arrow->Id});
            if (From(next, left & ~(std::uint64_t{1} << arrow->Id))) return true;
            line.pop_back();
            if (stopped) return false;
        }
        return false;
    }
};

}  // namespace

ARASolver::Result ARATapSearch::Solve(const ARALevelData& level, int stateBudget) {
    if (level.Arrows.size() > 64) throw std::invalid_argument("the tap search takes at most 64 arrows");
    const auto grid = ARAGridBuilder::Build(level);
    Search search{stateBudget, {}, {}, false};
    // Shifting a 64-bit value by 64 is undefined, so a full 64 arrows is handled apart. Three
    // arrows give the mask 7.
    const std::uint64_t all = level.Arrows.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << level.Arrows.size()) - 1;
    ARASolver::Result result;
    const bool solved = search.From(*grid, all);
    result.StatesVisited = static_cast<int>(search.seen.size());
    if (solved) {
        result.Outcome = ARASolver::Status::Solved;
        result.Moves = std::move(search.line);
    } else if (search.stopped) {
        result.Outcome = ARASolver::Status::Unknown;
        result.StoppedBy = ARASolver::Limit::StateBudget;
    } else {
        result.Outcome = ARASolver::Status::Unsolvable;
    }
    return result;
}

}  // namespace parlor::arrowsaway
