/*
 * Picks one clickable tile in two steps: a draw decides whether to narrow the list to shapes the
 * tray holds, then a uniform pick takes one.
 */
#include "Game/Minigames/TileSort/BalancedStrategy.h"

#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/TilePick.h"
#include "Utilities/SeededRandom.h"

namespace parlor::tilesort {

Tile* BalancedStrategy::PickTile(const TileGrid& grid, const std::vector<Tile*>& clickableTiles, SeededRandom& random) const {
    if (clickableTiles.empty()) return nullptr;
    if (random.NextDouble() < 0.7) {
        std::vector<Tile*> inTray;
        for (Tile* tile : clickableTiles)
            if (grid.Tray().CountOf(tile->Shape) > 0) inTray.push_back(tile);
        if (!inTray.empty()) return TilePick::Uniform(inTray, random);
    }
    // With 2 of 10 clickable tiles matching the tray, a matching one comes up with a chance of 0.7
    // + 0.3 * 0.2 = 0.76.
    return TilePick::Uniform(clickableTiles, random);
}

}  // namespace parlor::tilesort
