/*
 * Keeps the ordered arrow list and the cell-to-arrow map in step. AddArrow and RemoveArrow change
 * both together, and the lookups and the blocker search read them.
 */
#include "Game/Minigames/ArrowsAway/Models/ARAGridModel.h"

#include <algorithm>

namespace parlor::arrowsaway {

void ARAGridModel::AddArrow(ArrowPtr arrow) {
    if (!arrow) return;
    for (const std::int32_t index : arrow->Indices) _gridPositions[index] = arrow;
    _arrows.push_back(std::move(arrow));
}

void ARAGridModel::RemoveArrow(const ArrowPtr& arrow) {
    if (!arrow) return;
    const auto it = std::ranges::find(_arrows, arrow);
    if (it == _arrows.end()) return;
    for (const std::int32_t index : arrow->Indices) {
        const auto cell = _gridPositions.find(index);
        // A later arrow may have taken a shared cell, so the entry goes only while it still holds
        // this id; that needs ids to be unique on the grid.
        if (cell != _gridPositions.end() && cell->second->Id == arrow->Id) _gridPositions.erase(cell);
    }
    _arrows.erase(it);
}

bool ARAGridModel::HasArrow(const ArrowPtr& arrow) const { return arrow && std::ranges::find(_arrows, arrow) != _arrows.end(); }

ARAGridModel::ArrowPtr ARAGridModel::GetArrowById(std::int32_t id) const {
    const auto it = std::ranges::find_if(_arrows, [id](const ArrowPtr& arrow) { return arrow->Id == id; });
    return it == _arrows.end() ? nullptr : *it;
}

ARAGridModel::ArrowPtr ARAGridModel::ArrowAt(Vector2Int cell) const {
    // Keys run row by row: at width 6, (2, 3) is 2 + 3 * 6 = 20. Unchecked, (6, 0) would alias (0,
    // 1).
    if (cell.x < 0 || cell.y < 0 || cell.x >= Width || cell.y >= Height) return nullptr;
    const auto it = _gridPositions.find(cell.x + cell.y * Width);
    return it == _gridPositions.end() ? nullptr : it->second;
}

std::optional<ARABlocker> ARAGridModel::TryGetBlockingArrow(const ArrowPtr& arrow) const {
    if (!arrow) return std::nullopt;
    return FirstBlocker(*arrow, [](std::int32_t) { return false; });
}

}  // namespace parlor::arrowsaway
