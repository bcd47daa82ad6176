#pragma once

#include "engine/core/Math.h"

namespace parlor::liquidsort {

// A liquid's colour as configs write it: {"r", "g", "b", "a"}, each 0 to 1.
struct LiquidColor {
    float r = 1, g = 1, b = 1, a = 1;

    engine::Color ToColor() const { return {r, g, b, a}; }
    friend bool operator==(const LiquidColor&, const LiquidColor&) = default;

    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

}  // namespace parlor::liquidsort
