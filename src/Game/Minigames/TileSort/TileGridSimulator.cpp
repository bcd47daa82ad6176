/*
 * Plays automatic games on a grid to learn whether a set of tiles can be cleared.
 * CheckIfGridIsSolvable rebuilds the grid before a try, since a played game uses it up.
 * SimulateGame then repeats one cycle: collect the clickable tiles, let a strategy pick one, put
 * it in the tray, take it off the grid. After at least one try the grid is left as the last game
 * ended.
 */
#include "Game/Minigames/TileSort/TileGridSimulator.h"

#include <climits>

#include "Game/Minigames/TileSort/StrategyFactory.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Utilities/SeededRandom.h"
#include "engine/core/Random.h"

namespace parlor::tilesort {

bool TileGridSimulator::CheckIfGridIsSolvable(TileGrid& grid, const std::vector<TileData>& tilesToPlace, int numberOfTries) {
    if (numberOfTries < 1) return false;
    for (int i = 0; i < numberOfTries; ++i) {
        grid.InitializeGrid(tilesToPlace);
        std::vector<const Tile*> path;
        // The index wraps around the four strategies: i = 5 plays Balanced again.
        if (SimulateGame(grid, AllStrategies[static_cast<std::size_t>(i) % AllStrategies.size()], path)) return true;
    }
    return false;
}

bool TileGridSimulator::SimulateGame(TileGrid& grid, SimulationStrategy strategy, std::vector<const Tile*>& pathTaken,
                                     std::optional<int> seed) {
    SeededRandom random(seed ? *seed : engine::Random::Range(0, INT_MAX));
    pathTaken.clear();
    for (;;) {
        std::vector<Tile*> clickable;
        for (Tile* tile : grid.AllTiles())
            if (tile->IsClickable()) clickable.push_back(tile);
        if (clickable.empty()) return grid.GetTrayTilesCount() == 0;
        Tile* picked = PickTileWithStrategy(grid, clickable, strategy, random);
        if (!picked) return false;
        pathTaken.push_back(picked);
        bool matched = false;
        // A refused tile ends the game as lost while still on the grid, though the path already
        // lists it.
        if (!grid.TryAddTileToTray(*picked, TileGrid::MatchCount, matched)) return false;
        grid.RemoveTile(*picked);
    }
}

Tile* TileGridSimulator::PickTileWithStrategy(const TileGrid& grid, const std::vector<Tile*>& clickableTiles, SimulationStrategy strategy,
                                              SeededRandom& random) {
    return StrategyFactory::GetStrategy(strategy).PickTile(grid, clickableTiles, random);
}

}  // namespace parlor::tilesort
