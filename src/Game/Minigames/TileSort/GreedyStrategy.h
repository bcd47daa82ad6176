#pragma once

#include "Game/Minigames/TileSort/ITilePickingStrategy.h"

namespace parlor::tilesort {

// A tile whose shape has two in the tray, else one with one there, else any.
class GreedyStrategy final : public ITilePickingStrategy {
public:
    Tile* PickTile(const TileGrid& grid, const std::vector<Tile*>& clickableTiles, SeededRandom& random) const override;
};

}  // namespace parlor::tilesort
