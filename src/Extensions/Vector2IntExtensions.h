#pragma once

#include "Game/Minigames/TableSort/SpawnerDirection.h"
#include "Utilities/Vector2Int.h"
#include "Utilities/Vector3Int.h"

namespace parlor {

// Grid cells (x to the right, y counting rows downwards) to and from world-style vectors, whose
// y points up, and to the table-sort dispenser directions.
class Vector2IntExtensions {
public:
    static Vector3Int ToV3(Vector2Int v, int z = 0) { return {v.x, -v.y, z}; }
    static Vector2Int ToV2(Vector3Int v) { return {v.x, -v.y}; }
    static Vector2Int ToV2(Vector2Int v) { return {v.x, -v.y}; }
    // A unit grid step; std::runtime_error for any other vector.
    static tablesort::SpawnerDirection ToDirection(Vector2Int v);
    // The neighbouring cell; `v` itself for a value outside the enumeration.
    static Vector2Int GetInDirection(Vector2Int v, tablesort::SpawnerDirection direction);
};

}  // namespace parlor
