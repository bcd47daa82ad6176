/*
 * Looks up a block's shape by first bringing its cells to one canonical form, so neither the place
 * on the board nor the order of the cells matters.
 */
#include "Game/Minigames/CaptureCat/Utils/CtcBlockShapeMatcher.h"

#include <algorithm>

#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"

namespace parlor::capturecat {

bool CtcBlockShapeMatcher::TryIdentifyShape(const std::vector<Vector2Int>& cells, const CtcBlockCatalog& catalog,
                                            CtcBlockCatalog::BlockShapeEntry& entry) {
    const std::vector<Vector2Int> normalized = NormalizeCells(cells);
    return catalog.TryGetShapeByPattern(&normalized, entry);
}

std::vector<Vector2Int> CtcBlockShapeMatcher::NormalizeCells(const std::vector<Vector2Int>& cells) {
    const Vector2Int low = CtcCellUtils::GetBounds(cells).first;
    std::vector<Vector2Int> normalized;
    normalized.reserve(cells.size());
    for (Vector2Int cell : cells) normalized.push_back({cell.x - low.x, cell.y - low.y});
    // Sorting makes equal sets of cells equal lists: (3, 5), (2, 5), (2, 4) becomes (0, 0), (0,
    // 1), (1, 1) whatever order they came in.
    std::ranges::sort(normalized, [](Vector2Int a, Vector2Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return normalized;
}

}  // namespace parlor::capturecat
