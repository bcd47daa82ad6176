#pragma once

#include <cstdint>

namespace parlor::tablesort {

// Where a dispenser of the table-sort board releases its items; y counts rows downwards.
enum class SpawnerDirection : std::int32_t {
    Up = 0,
    Right = 1,
    Down = 2,
    Left = 3,
};

}  // namespace parlor::tablesort
