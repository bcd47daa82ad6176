#pragma once

#include <utility>
#include <vector>

#include "Game/Minigames/TileSort/TileShape.h"

namespace parlor::tilesort {

// A reusable set of icons that Random tiles may take, shared by level assets.
class TileSortLevelRandomShapes {
public:
    explicit TileSortLevelRandomShapes(std::vector<TileShape> shapes) : _shapes(std::move(shapes)) {}

    const std::vector<TileShape>& Shapes() const { return _shapes; }

private:
    std::vector<TileShape> _shapes;
};

}  // namespace parlor::tilesort
