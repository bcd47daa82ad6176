#pragma once

#include "Utilities/Vector2Int.h"

namespace parlor::tilesort {

// A Vector2Int member's JSON form, {"x": .., "y": ..}, for a record's field list: reads into and
// writes from the referenced vector; other members of the object are ignored.
struct Vector2IntFields {
    Vector2Int& Value;

    template <class V>
    void Fields(V& v) {
        v("x", Value.x);
        v("y", Value.y);
    }
};

}  // namespace parlor::tilesort
