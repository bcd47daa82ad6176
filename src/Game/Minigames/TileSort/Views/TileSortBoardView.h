#pragma once

#include "Utilities/Vector2Int.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace parlor::tilesort {

// The board's cell grid: turns a tile's cell into the world centre of its 2 × 2 footprint
// (rows grow downward on screen).
class TileSortBoardView : public engine::Component {
public:
    TileSortBoardView() { _receivesUpdates = false; }

    engine::Vector3 GetCellCenterWorldPosition(Vector2Int position) const;
    // The same in the board's own space.
    static engine::Vector3 CellCenterLocal(Vector2Int position, engine::Vector2 cellSize);

    engine::Vector2 cellSize{1, 1};
};

}  // namespace parlor::tilesort
