/*
 * Turns a raw cell route into walkable steps with corners cut, and keeps the set of cells those
 * steps hold.
 */
#include "Game/Minigames/TableSort/Views/ElementPath.h"

namespace parlor::tablesort {

std::vector<ElementPathNode> ElementPath::Create(const std::vector<Vector2Int>& raw) {
    std::vector<ElementPathNode> nodes;
    if (raw.empty()) return nodes;
    nodes.push_back({raw[0], std::nullopt, DiagonalDirection::None});
    std::size_t i = 1;
    while (i < raw.size()) {
        const Vector2Int c = raw[i];
        const Vector2Int p = nodes.back().cell;
        // Looks one cell ahead of the last node: if both x and y differ, the route turns at c.
        // From (0,0), (0,1), (1,1) comes the start node and one Inner node at (1,1) with corner
        // (0,1), and both raw cells are used up.
        if (i + 1 < raw.size() && raw[i + 1].x != p.x && raw[i + 1].y != p.y) {
            const DiagonalDirection direction = c.x == p.x ? DiagonalDirection::Inner : c.y == p.y ? DiagonalDirection::Outer : DiagonalDirection::None;
            nodes.push_back({raw[i + 1], c, direction});
            i += 2;
        } else {
            nodes.push_back({c, std::nullopt, DiagonalDirection::None});
            i += 1;
        }
    }
    return nodes;
}

void CellLocks::Lock(const ElementPathNode& node) {
    _cells.insert(node.cell);
    if (node.additionalCell) _cells.insert(*node.additionalCell);
}

// Holds are not counted: one Unlock frees a cell however often it was locked.
void CellLocks::Unlock(const ElementPathNode& node) {
    _cells.erase(node.cell);
    if (node.additionalCell) _cells.erase(*node.additionalCell);
}

bool CellLocks::IsLocked(const ElementPathNode& node) const {
    return _cells.contains(node.cell) || (node.additionalCell && _cells.contains(*node.additionalCell));
}

}  // namespace parlor::tablesort
