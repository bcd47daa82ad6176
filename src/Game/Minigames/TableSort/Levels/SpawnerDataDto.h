#pragma once

#include <optional>
#include <vector>

#include "Game/Minigames/TableSort/Levels/ElementDataDto.h"
#include "Utilities/Vector2Int.h"

namespace parlor::tablesort {

// A dispenser: the cell it fills ("x", "y", one of its four neighbours) and its muffins in
// dispensing order. A file without "items" leaves them empty, and the level check refuses it.
struct SpawnerDataDto {
    int X = 0;
    int Y = 0;
    std::optional<std::vector<ElementDataDto>> Items;

    Vector2Int Target() const { return {X, Y}; }

    friend bool operator==(const SpawnerDataDto&, const SpawnerDataDto&) = default;

    template <class V>
    void Fields(V& v) {
        v("x", X);
        v("y", Y);
        v("items", Items);
    }
};

}  // namespace parlor::tablesort
