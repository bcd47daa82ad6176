#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// Axis-aligned rectangle from (x, y) with a width and a height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // Disjoint rectangles give an empty rectangle, never a negative size.
    Rect Intersect(const Rect& o) const {
        Vector2 min{std::max(x, o.x), std::max(y, o.y)};
        Vector2 max{std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height)};
        return MinMax(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
