#pragma once

#include <vector>

#include "Game/Minigames/ClosetSort/ShelfElement.h"
#include "Game/Minigames/ClosetSort/ShelfType.h"
#include "Utilities/Vector2Int.h"

namespace parlor::closetsort {

// One shelf of a level record: the grid cell of its leftmost cell (row 0 at the top), its kind
// and its cells from left to right; the number of cells is its width.
struct ShelfDto {
    int X = 0;
    int Y = 0;
    ShelfType Type = ShelfType::Normal;
    std::vector<ShelfElement> Items;

    Vector2Int Position() const { return {X, Y}; }

    friend bool operator==(const ShelfDto&, const ShelfDto&) = default;

    template <class V>
    void Fields(V& v) {
        v("x", X);
        v("y", Y);
        v("type", Type);
        v("items", Items);
    }
};

}  // namespace parlor::closetsort
