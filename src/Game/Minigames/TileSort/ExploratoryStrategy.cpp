/*
 * Two passes over the clickable tiles: the first finds the highest child count, the second gathers
 * the tiles that have it, and one of those is drawn at random.
 */
#include "Game/Minigames/TileSort/ExploratoryStrategy.h"

#include <algorithm>

#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/TilePick.h"
#include "Utilities/SeededRandom.h"

namespace parlor::tilesort {

Tile* ExploratoryStrategy::PickTile(const TileGrid&, const std::vector<Tile*>& clickableTiles, SeededRandom& random) const {
    if (clickableTiles.empty()) return nullptr;
    std::size_t most = 0;
    for (const Tile* tile : clickableTiles) most = std::max(most, tile->Children.size());
    // Never empty after the loop, because the tile that set the maximum matches it.
    std::vector<Tile*> widest;
    for (Tile* tile : clickableTiles)
        if (tile->Children.size() == most) widest.push_back(tile);
    return TilePick::Uniform(widest, random);
}

}  // namespace parlor::tilesort
