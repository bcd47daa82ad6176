#pragma once

#include "Game/Minigames/TableSort/Levels/BoardElementType.h"
#include "Game/Minigames/TableSort/Levels/ItemData.h"
#include "Game/Minigames/TableSort/Levels/SpawnerData.h"

namespace parlor::tablesort {

// An authored cell: its place, kind, muffin (Item, HiddenItem) and dispenser (Spawner).
struct CellData {
    int _x = 0;
    int _y = 0;
    BoardElementType _type = BoardElementType::Empty;
    ItemData _itemData;
    SpawnerData _spawnerData;

    void SetXY(int x, int y) {
        _x = x;
        _y = y;
    }
};

}  // namespace parlor::tablesort
