#pragma once

#include "engine/core/Math.h"

namespace parlor {

// An RGBA colour member's JSON form, {"r": .., "g": .., "b": .., "a": ..} in 0..1, for a
// record's field list: reads into and writes from the referenced colour.
struct RgbaFields {
    engine::Color& Value;

    template <class V>
    void Fields(V& v) {
        v("r", Value.r);
        v("g", Value.g);
        v("b", Value.b);
        v("a", Value.a);
    }
};

}  // namespace parlor
