/*
 * Translates between unit grid steps and dispenser directions; the two methods must agree on the
 * same four steps.
 */
#include "Extensions/Vector2IntExtensions.h"

#include <stdexcept>
#include <string>

namespace parlor {

using tablesort::SpawnerDirection;

// Only exact unit steps match: (0, 0), diagonals and longer steps such as (0, 2) throw.
SpawnerDirection Vector2IntExtensions::ToDirection(Vector2Int v) {
    if (v == Vector2Int{0, -1}) return SpawnerDirection::Up;
    if (v == Vector2Int{1, 0}) return SpawnerDirection::Right;
    if (v == Vector2Int{0, 1}) return SpawnerDirection::Down;
    if (v == Vector2Int{-1, 0}) return SpawnerDirection::Left;
    throw std::runtime_error("Vector2Int (" + std::to_string(v.x) + ", " + std::to_string(v.y) +
                             ") cannot be converted to SpawnerDirection");
}

// Rows count downwards, so Up lowers y: (2, 3) goes to (2, 2). The result is not checked against
// any grid bounds.
Vector2Int Vector2IntExtensions::GetInDirection(Vector2Int v, SpawnerDirection direction) {
    switch (direction) {
        case SpawnerDirection::Up: return {v.x, v.y - 1};
        case SpawnerDirection::Right: return {v.x + 1, v.y};
        case SpawnerDirection::Down: return {v.x, v.y + 1};
        case SpawnerDirection::Left: return {v.x - 1, v.y};
    }
    return v;
}

}  // namespace parlor
