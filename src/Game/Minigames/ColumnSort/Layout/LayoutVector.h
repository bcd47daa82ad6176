#pragma once

#include "engine/core/Math.h"

namespace parlor::columnsort {

// A 2D or 3D vector as layout configs write it: {"x", "y"[, "z"]}.
struct LayoutVector2 {
    float x = 0, y = 0;
    engine::Vector2 ToVector() const { return {x, y}; }
    friend bool operator==(const LayoutVector2&, const LayoutVector2&) = default;
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
};

struct LayoutVector3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const LayoutVector3&, const LayoutVector3&) = default;
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

}  // namespace parlor::columnsort
