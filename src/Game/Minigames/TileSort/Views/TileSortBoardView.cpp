#include "Game/Minigames/TileSort/Views/TileSortBoardView.h"

#include "engine/core/Transform.h"

namespace parlor::tilesort {

engine::Vector3 TileSortBoardView::CellCenterLocal(Vector2Int p, engine::Vector2 size) {
    // The grid's centre of cell (x, −y), moved by half a cell to the footprint's middle; a cell
    // size below 1 keeps the board's middle where a unit grid has it.
    const engine::Vector3 cell{(static_cast<float>(p.x) + 0.5f) * size.x, (static_cast<float>(-p.y) + 0.5f) * size.y, 0};
    return cell + engine::Vector3{(1 - size.x) * 7 + size.x / 2, -((1 - size.y) * 8 + size.y / 2), 0};
}

engine::Vector3 TileSortBoardView::GetCellCenterWorldPosition(Vector2Int position) const {
    return GetTransform().TransformPoint(CellCenterLocal(position, cellSize));
}

}  // namespace parlor::tilesort
