#pragma once

#include "Game/Minigames/TileSort/ITilePickingStrategy.h"
#include "Game/Minigames/TileSort/SimulationStrategy.h"

namespace parlor::tilesort {

// One shared instance of each picking strategy.
struct StrategyFactory {
    // Throws std::invalid_argument "Unsupported simulation strategy: N" for a value outside the
    // enumeration.
    static const ITilePickingStrategy& GetStrategy(SimulationStrategy strategy);
};

}  // namespace parlor::tilesort
