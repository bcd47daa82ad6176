#pragma once

#include <memory>

#include "Game/Minigames/TableSort/Models/ItemCellModel.h"
#include "Utilities/Vector2Int.h"

namespace parlor::tablesort {

// What a dispenser just placed: the filled cell and its new muffin (owned by the board).
struct SpawnedItemData {
    Vector2Int CellPosition;
    ItemCellModel* Model = nullptr;
};

}  // namespace parlor::tablesort
