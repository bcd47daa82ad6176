/*
 * Looks for clickable tiles whose shape already lies in the tray, trying a count of two before
 * one, and draws at random within the first group found.
 */
#include "Game/Minigames/TileSort/GreedyStrategy.h"

#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/TilePick.h"
#include "Utilities/SeededRandom.h"

namespace parlor::tilesort {

Tile* GreedyStrategy::PickTile(const TileGrid& grid, const std::vector<Tile*>& clickableTiles, SeededRandom& random) const {
    if (clickableTiles.empty()) return nullptr;
    for (const int waiting : {2, 1}) {
        std::vector<Tile*> matching;
        for (Tile* tile : clickableTiles)
            if (grid.Tray().CountOf(tile->Shape) == waiting) matching.push_back(tile);
        if (!matching.empty()) return TilePick::Uniform(matching, random);
    }
    // Reached when no clickable shape has a count of exactly 2 or 1, for instance with an empty
    // tray.
    return TilePick::Uniform(clickableTiles, random);
}

}  // namespace parlor::tilesort
