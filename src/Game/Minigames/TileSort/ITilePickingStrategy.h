#pragma once

#include <vector>

namespace parlor {
class SeededRandom;
}

namespace parlor::tilesort {

struct Tile;
class TileGrid;

// One way of picking the next tile of a simulated game among the tappable ones.
class ITilePickingStrategy {
public:
    virtual ~ITilePickingStrategy() = default;
    // Null for an empty list.
    virtual Tile* PickTile(const TileGrid& grid, const std::vector<Tile*>& clickableTiles, SeededRandom& random) const = 0;
};

}  // namespace parlor::tilesort
