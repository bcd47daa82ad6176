#pragma once

#include "Utilities/Vector2Int.h"

namespace parlor::closetsort {

// A cell by its shelf's grid position and its index within that shelf.
struct CellData {
    Vector2Int Shelf;
    int Index = 0;

    friend bool operator==(const CellData&, const CellData&) = default;
};

}  // namespace parlor::closetsort
