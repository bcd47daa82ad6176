#pragma once

#include "Game/Minigames/TileSort/TileShape.h"
#include "Game/Minigames/TileSort/TileType.h"
#include "Game/Minigames/TileSort/Vector2IntFields.h"
#include "Utilities/Vector2Int.h"

namespace parlor::tilesort {

// One tile of a level file. Its footprint is 2 x 2 cells from `Position` (the corner with the
// smallest x and y); layer 0 is the bottom. `Stacked` draws it as part of a visible pile.
struct TileData {
    TileType Type = TileType::Stone;
    TileShape Shape = TileShape::Random;
    int Layer = 0;
    Vector2Int Position;
    bool Stacked = false;

    friend bool operator==(const TileData&, const TileData&) = default;

    template <class V>
    void Fields(V& v) {
        Vector2IntFields position{Position};
        v("type", Type);
        v("shape", Shape);
        v("layer", Layer);
        v("position", position);
        v("stacked", Stacked);
    }
};

}  // namespace parlor::tilesort
