#pragma once

#include <cstdint>

namespace parlor::tilesort {

// How a simulated game picks its next tile.
enum class SimulationStrategy : std::int32_t {
    Greedy = 0,
    Balanced = 1,
    Exploratory = 2,
    Opportunistic = 3,
};

}  // namespace parlor::tilesort
