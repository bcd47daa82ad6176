/*
 * Measures plain cell lists: anchor, bounds, longest straight run and centre. The functions keep
 * no state and accept cells in any order; the run length and the list form of the centre build on
 * the other helpers.
 */
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"

#include <algorithm>
#include <cstdlib>

namespace parlor::capturecat {

Vector2Int CtcCellUtils::GetAnchorCell(const std::vector<Vector2Int>& cells) {
    if (cells.empty()) return {};
    return *std::ranges::min_element(cells, [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
}

CtcCellUtils::Bounds CtcCellUtils::GetBounds(const std::vector<Vector2Int>& cells) {
    if (cells.empty()) return {};
    Bounds bounds{cells.front(), cells.front()};
    for (Vector2Int cell : cells) {
        bounds.first = {std::min(bounds.first.x, cell.x), std::min(bounds.first.y, cell.y)};
        bounds.second = {std::max(bounds.second.x, cell.x), std::max(bounds.second.y, cell.y)};
    }
    return bounds;
}

// Tries each cell as a start and steps on while the next cell is in the list. A start in mid-run
// gives a shorter run, so the run's first cell wins; duplicates never lengthen a run. The nested
// searches suit the few cells of a block, not a whole board.
std::pair<Vector2Int, Vector2Int> CtcCellUtils::FindLongestAxisLine(const std::vector<Vector2Int>& cells, CtcOrientation axis) {
    if (cells.empty()) return {};
    const Vector2Int step = axis == CtcOrientation::Vertical ? Vector2Int{0, 1} : Vector2Int{1, 0};
    std::pair<Vector2Int, Vector2Int> best{cells.front(), cells.front()};
    int bestLength = 0;
    for (Vector2Int start : cells) {
        Vector2Int end = start;
        int length = 1;
        while (std::ranges::find(cells, Vector2Int{end.x + step.x, end.y + step.y}) != cells.end()) {
            end = {end.x + step.x, end.y + step.y};
            ++length;
        }
        // Strictly greater, so a later run of the same length does not replace the first one
        // found.
        if (length > bestLength) {
            bestLength = length;
            best = {start, end};
        }
    }
    return best;
}

std::int32_t CtcCellUtils::GetLongestAxisLineLength(const std::vector<Vector2Int>& cells, CtcOrientation axis) {
    const auto [start, end] = FindLongestAxisLine(cells, axis);
    // Both ends belong to the run, so x from 2 to 4 is 3 cells. An empty list has equal ends and
    // therefore gives 1, not 0.
    return (axis == CtcOrientation::Vertical ? std::abs(end.y - start.y) : std::abs(end.x - start.x)) + 1;
}

CtcCellUtils::Center CtcCellUtils::CalculateBlockCenter(const std::vector<Vector2Int>& cells) { return CalculateBlockCenter(GetBounds(cells)); }

// The + 1 reaches the far edge of the last cell: bounds (2, 3) to (4, 3) have their centre at
// (3.5, 3.5).
CtcCellUtils::Center CtcCellUtils::CalculateBlockCenter(const Bounds& bounds) {
    return {static_cast<float>(bounds.first.x + bounds.second.x + 1) / 2.0f, static_cast<float>(bounds.first.y + bounds.second.y + 1) / 2.0f};
}

}  // namespace parlor::capturecat
