#pragma once

#include <cstdint>

namespace parlor::closetsort {

// How an item view comes into a cell: the picked item, the one it swapped with, or a fall.
enum class ItemMoveType : std::int32_t { None = 0, MoveSelected = 1, MoveReplaced = 2, Fallen = 3 };

}  // namespace parlor::closetsort
