#pragma once

#include <vector>

#include "Game/Minigames/TableSort/Levels/ItemData.h"
#include "Game/Minigames/TableSort/SpawnerDirection.h"

namespace parlor::tablesort {

// An authored dispenser: the side it fills and its muffins in dispensing order.
struct SpawnerData {
    SpawnerDirection _direction = SpawnerDirection::Down;
    std::vector<ItemData> _itemsData;
};

}  // namespace parlor::tablesort
