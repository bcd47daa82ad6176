#pragma once

#include "Game/Minigames/TileSort/ITilePickingStrategy.h"

namespace parlor::tilesort {

// A tile among those covering the most tiles.
class ExploratoryStrategy final : public ITilePickingStrategy {
public:
    Tile* PickTile(const TileGrid& grid, const std::vector<Tile*>& clickableTiles, SeededRandom& random) const override;
};

}  // namespace parlor::tilesort
