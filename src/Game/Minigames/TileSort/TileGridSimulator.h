#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Game/Minigames/TileSort/SimulationStrategy.h"
#include "Game/Minigames/TileSort/TileData.h"

namespace parlor {
class SeededRandom;
}

namespace parlor::tilesort {

struct Tile;
class TileGrid;

// Plays a tile-sort board automatically, one tappable tile at a time by a picking strategy,
// through the grid's own tray and removal: whether a fill of Random tiles can be cleared.
struct TileGridSimulator {
    // The order tries cycle through.
    static constexpr std::array AllStrategies{SimulationStrategy::Greedy, SimulationStrategy::Balanced, SimulationStrategy::Exploratory,
                                              SimulationStrategy::Opportunistic};

    // Rebuilds `grid` from `tilesToPlace` for each try and plays it; true at the first cleared
    // board. False without touching the grid for fewer than one try.
    static bool CheckIfGridIsSolvable(TileGrid& grid, const std::vector<TileData>& tilesToPlace, int numberOfTries);
    // Plays `grid` to its end: true when no tile is left to tap and the tray is empty. Without a
    // seed the picks are drawn from an unseeded generator.
    static bool SimulateGame(TileGrid& grid, SimulationStrategy strategy, std::vector<const Tile*>& pathTaken,
                             std::optional<int> seed = std::nullopt);
    static Tile* PickTileWithStrategy(const TileGrid& grid, const std::vector<Tile*>& clickableTiles, SimulationStrategy strategy,
                                      SeededRandom& random);
};

}  // namespace parlor::tilesort
