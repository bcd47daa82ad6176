/*
 * Turns a block's list of cells into the positions and sorting numbers its picture needs, without
 * keeping any state. The outline is made in two steps: the cell sides that border no other cell
 * are collected, then linked end to end into one loop. Positions are given relative to the block's
 * centre, so they hold wherever the block stands.
 */
#include "Game/Minigames/CaptureCat/Views/CtcBlockShape.h"

#include <algorithm>
#include <map>
#include <set>

#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"

namespace parlor::capturecat {

// Consecutive blocks get ranges that do not overlap: index 0 has 200 to 209, index 1 has 210 to
// 219, with the cat order one above each range's start.
CtcBlockShape::MaskRange CtcBlockShape::MaskRangeFor(std::int32_t blockIndex) {
    const std::int32_t base = MaskSortingRangeBase + MaskSortingRangeSize * blockIndex;
    return {base, base + MaskSortingRangeSize - 1, base + 1};
}

std::vector<engine::Vector2> CtcBlockShape::GenerateColliderPath(const std::vector<Vector2Int>& cells) {
    const std::set<Vector2Int> set(cells.begin(), cells.end());
    std::vector<Edge> edges;
    for (const Vector2Int c : cells) {
        const int x = c.x, y = c.y;
        // Each side runs with the cell on its left, so neighbouring sides join head to tail. A
        // side shared by two cells is left out.
        if (!set.contains({x, y - 1})) edges.push_back({{x, y}, {x + 1, y}});
        if (!set.contains({x, y + 1})) edges.push_back({{x + 1, y + 1}, {x, y + 1}});
        if (!set.contains({x - 1, y})) edges.push_back({{x, y + 1}, {x, y}});
        if (!set.contains({x + 1, y})) edges.push_back({{x + 1, y}, {x + 1, y + 1}});
    }
    const auto centre = CtcCellUtils::CalculateBlockCenter(cells);
    std::vector<engine::Vector2> path;
    for (const Vector2Int p : ChainEdges(edges)) path.push_back({static_cast<float>(p.x) - centre.x, static_cast<float>(p.y) - centre.y});
    return path;
}

std::vector<Vector2Int> CtcBlockShape::ChainEdges(const std::vector<Edge>& edges) {
    std::vector<Vector2Int> path;
    if (edges.empty()) return path;
    std::map<Vector2Int, Vector2Int> next;
    for (const Edge& e : edges) next[e.From] = e.To;
    const Vector2Int start = edges.front().From;
    Vector2Int current = start;
    while (true) {
        path.push_back(current);
        current = next[current];
        // The size limit ends a walk that does not come back to its start.
        if (current == start || path.size() >= edges.size() + 1) break;
    }
    return path;
}

Vector2Int CtcBlockShape::GetBottomRightCell(const std::vector<Vector2Int>& cells) {
    Vector2Int best = cells.empty() ? Vector2Int{} : cells.front();
    for (const Vector2Int c : cells)
        if (c.y < best.y || (c.y == best.y && c.x > best.x)) best = c;
    return best;
}

engine::Vector2 CtcBlockShape::BadgePosition(const std::vector<Vector2Int>& cells, engine::Vector2 anchorOffset) {
    const Vector2Int anchor = GetBottomRightCell(cells);
    const auto centre = CtcCellUtils::CalculateBlockCenter(cells);
    return {static_cast<float>(anchor.x + 1) - centre.x + anchorOffset.x, static_cast<float>(anchor.y) - centre.y + anchorOffset.y};
}

engine::Vector2 CtcBlockShape::CalculateArrowPosition(const std::vector<Vector2Int>& cells, CtcOrientation orientation) {
    const auto [min, max] = CtcCellUtils::GetBounds(cells);
    const int width = max.x - min.x + 1, height = max.y - min.y + 1;
    // A full 2x2 block takes the centre; three cells in the same bounds fail the count (4 against
    // 3) and use the longest line.
    if (width == height && static_cast<std::size_t>(width * height) == cells.size()) return {0, 0};
    const auto centre = CtcCellUtils::CalculateBlockCenter(cells);
    const auto [first, last] = CtcCellUtils::FindLongestAxisLine(cells, orientation);
    return {static_cast<float>(first.x + last.x + 1) / 2 - centre.x, static_cast<float>(first.y + last.y + 1) / 2 - centre.y};
}

}  // namespace parlor::capturecat
