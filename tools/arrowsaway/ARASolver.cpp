/*
 * Decides a level by ordering its arrows instead of trying taps. RayGraph builds the grid and
 * lists which arrows lie on each arrow's line; Solve counts those as waits and launches arrows as
 * their counts reach zero. If some are never launched, the same lists and the remaining counts
 * lead to a cycle that explains why.
 */
#include "ARASolver.h"

#include <algorithm>
#include <functional>
#include <queue>

#include <fmt/format.h>

#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Minigames/ArrowsAway/Models/ARAGridBuilder.h"

namespace parlor::arrowsaway {

std::vector<std::vector<int>> ARASolver::RayGraph(const ARALevelData& level) {
    const auto grid = ARAGridBuilder::Build(level);
    std::vector<std::vector<int>> meets(grid->Arrows().size());
    for (const auto& arrow : grid->Arrows()) {
        // Every arrow on the line, not only the nearest: each must have left first.
        std::vector<int>& met = meets[static_cast<std::size_t>(arrow->Id)];
        // A bent arrow can cross the line in several cells but is listed once. The arrow's own id
        // is kept too, as Solve uses it to spot an arrow aimed at itself.
        std::vector<bool> seen(grid->Arrows().size());
        Vector2Int cell{arrow->Position.x + arrow->Direction.x, arrow->Position.y + arrow->Direction.y};
        while (cell.x >= 0 && cell.y >= 0 && cell.x < grid->Width && cell.y < grid->Height) {
            if (const auto other = grid->ArrowAt(cell); other && !seen[static_cast<std::size_t>(other->Id)]) {
                seen[static_cast<std::size_t>(other->Id)] = true;
                met.push_back(other->Id);
            }
            cell = {cell.x + arrow->Direction.x, cell.y + arrow->Direction.y};
        }
    }
    return meets;
}

ARASolver::Result ARASolver::Solve(const ARALevelData& level) {
    Result result;
    const auto meets = RayGraph(level);
    const int count = static_cast<int>(meets.size());
    result.StatesVisited = count;
    // Checked before any launching, so a self-blocked arrow gets its own reason; the lowest such
    // id is reported.
    for (int a = 0; a < count; ++a)
        if (std::ranges::find(meets[static_cast<std::size_t>(a)], a) != meets[static_cast<std::size_t>(a)].end()) {
            result.Outcome = Status::Unsolvable;
            result.Culprits = {a};
            result.Reason = fmt::format("arrow {} points into its own body", a);
            return result;
        }
    // a waits for each arrow its ray meets; launch the lowest id whose wait is over.
    std::vector<int> waiting(static_cast<std::size_t>(count));
    std::vector<std::vector<int>> waitedOnBy(static_cast<std::size_t>(count));
    for (int a = 0; a < count; ++a) {
        waiting[static_cast<std::size_t>(a)] = static_cast<int>(meets[static_cast<std::size_t>(a)].size());
        for (const int b : meets[static_cast<std::size_t>(a)]) waitedOnBy[static_cast<std::size_t>(b)].push_back(a);
    }
    // A min-heap, so the same level gives the same launch order every time.
    std::priority_queue<int, std::vector<int>, std::greater<>> ready;
    std::vector<int> depth(static_cast<std::size_t>(count), 1);
    for (int a = 0; a < count; ++a)
        if (waiting[static_cast<std::size_t>(a)] == 0) ready.push(a);
    result.FreeAtStart = static_cast<int>(ready.size());
    while (!ready.empty()) {
        const int a = ready.top();
        ready.pop();
        result.Moves.push_back({a});
        result.Depth = std::max(result.Depth, depth[static_cast<std::size_t>(a)]);
        for (const int w : waitedOnBy[static_cast<std::size_t>(a)]) {
            // An arrow is queued only after its last wait ends, so its depth is final by then. If
            // 0 waits for 1 and 1 waits for 2, the launches are 2, 1, 0 with depths 1, 2, 3.
            depth[static_cast<std::size_t>(w)] = std::max(depth[static_cast<std::size_t>(w)], depth[static_cast<std::size_t>(a)] + 1);
            if (--waiting[static_cast<std::size_t>(w)] == 0) ready.push(w);
        }
    }
    if (static_cast<int>(result.Moves.size()) == count) {
        result.Outcome = Status::Solved;
        return result;
    }
    // Every arrow left waits for another that is left: follow the waits until one repeats.
    result.Outcome = Status::Unsolvable;
    // The partial order does not empty the grid, so it is not handed out.
    result.Moves.clear();
    // The queue has run dry, so a count above zero marks an arrow still on the grid. At least one
    // exists here, and each of them meets another, so both this scan and the walk below find a
    // next arrow.
    int at = 0;
    while (waiting[static_cast<std::size_t>(at)] == 0) ++at;
    std::vector<int> path;
    std::vector<int> place(static_cast<std::size_t>(count), -1);
    while (place[static_cast<std::size_t>(at)] < 0) {
        place[static_cast<std::size_t>(at)] = static_cast<int>(path.size());
        path.push_back(at);
        for (const int b : meets[static_cast<std::size_t>(at)])
            if (waiting[static_cast<std::size_t>(b)] > 0) {
                at = b;
                break;
            }
    }
    // The lead-in before the repeated arrow is cut off. For the path 0, 1, 2 with 2 leading back
    // to 1, the culprits are {1, 2} and the text ends in "1 -> 2 -> 1".
    result.Culprits.assign(path.begin() + place[static_cast<std::size_t>(at)], path.end());
    std::string chain;
    for (const int a : result.Culprits) chain += fmt::format("{} -> ", a);
    result.Reason = fmt::format("arrows block each other in a cycle: {}{}", chain, result.Culprits.front());
    return result;
}

}  // namespace parlor::arrowsaway
