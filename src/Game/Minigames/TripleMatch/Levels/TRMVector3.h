#pragma once

#include "engine/core/Math.h"

namespace parlor::triplematch {

// A position in a level file: "x", "y", "z" in world units, unscaled.
struct TRMVector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    static TRMVector3 From(engine::Vector3 v) { return {v.x, v.y, v.z}; }
    engine::Vector3 ToVector3() const { return {X, Y, Z}; }
    bool operator==(const TRMVector3&) const = default;

    template <class V>
    void Fields(V& v) {
        v("x", X);
        v("y", Y);
        v("z", Z);
    }
};

}  // namespace parlor::triplematch
