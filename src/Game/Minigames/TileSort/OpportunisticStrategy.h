#pragma once

#include "Game/Minigames/TileSort/ITilePickingStrategy.h"

namespace parlor::tilesort {

// A tile among the three best scored: tray pairs first, then what it uncovers, with a little luck.
class OpportunisticStrategy final : public ITilePickingStrategy {
public:
    Tile* PickTile(const TileGrid& grid, const std::vector<Tile*>& clickableTiles, SeededRandom& random) const override;
};

}  // namespace parlor::tilesort
