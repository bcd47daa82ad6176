#pragma once

#include "Game/Minigames/TileSort/ITilePickingStrategy.h"

namespace parlor::tilesort {

// Seven times in ten a tile whose shape is in the tray (when there is one), otherwise any.
class BalancedStrategy final : public ITilePickingStrategy {
public:
    Tile* PickTile(const TileGrid& grid, const std::vector<Tile*>& clickableTiles, SeededRandom& random) const override;
};

}  // namespace parlor::tilesort
