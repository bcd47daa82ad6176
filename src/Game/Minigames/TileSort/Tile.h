#pragma once

#include <vector>

#include "Game/Minigames/TileSort/TileShape.h"
#include "Game/Minigames/TileSort/TileType.h"
#include "Utilities/Vector2Int.h"

namespace parlor::tilesort {

// One tile on the board, in the tray or in the extra space. Its grid owns it. `Children` are the
// tiles it covers (lower layers, a shared cell); `Parents` the tiles covering it.
struct Tile {
    // The index in the grid's sorted order: the key views keep tiles under.
    int Id = 0;
    TileType Type = TileType::Stone;
    TileShape Shape = TileShape::Random;
    int Layer = 0;
    Vector2Int Position;
    bool IsStacked = false;
    Vector2Int Dimensions{2, 2};
    std::vector<Tile*> Children;
    std::vector<Tile*> Parents;

    bool IsClickable() const { return Parents.empty(); }
};

}  // namespace parlor::tilesort
