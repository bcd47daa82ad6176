/*
 * Converts between grid cells and the flat indices level files store, and reduces vectors to a
 * step of -1, 0 or 1 per axis. Both conversions must be given the same width, or an index comes
 * back as another cell.
 */
#pragma once

#include <cstdint>

#include "Utilities/Vector2Int.h"
#include "engine/core/Math.h"

namespace parlor::arrowsaway {

// Cells and flat indices of the arrow grid: index = x + y * width.
struct Vector2IntExtensions {
    // At width 3, index 7 is cell (1, 2), and 1 + 2 * 3 gives 7 again. The width must not be 0.
    static constexpr Vector2Int ToV2Int(std::int32_t index, std::int32_t width) { return {index % width, index / width}; }
    // Nothing is checked: at width 3 the off-grid cell (3, 0) gives 3, the index of (0, 1). Test
    // IsInBounds first.
    static constexpr std::int32_t ToFlatIndex(Vector2Int cell, std::int32_t width) { return cell.x + cell.y * width; }
    static constexpr bool IsInBounds(Vector2Int cell, std::int32_t width, std::int32_t height) {
        return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height;
    }
    static constexpr int Sign(int value) { return (value > 0) - (value < 0); }
    // Diagonals stay diagonal: (4, -2) becomes (1, -1).
    static constexpr Vector2Int ToDirectionV2Int(Vector2Int v) { return {Sign(v.x), Sign(v.y)}; }
    static constexpr Vector2Int Add(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    static engine::Vector3 ToV3(Vector2Int cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0}; }
    static engine::Vector3 ToDirection(engine::Vector3 v) {
        const auto sign = [](float f) { return static_cast<float>((f > 0) - (f < 0)); };
        return {sign(v.x), sign(v.y), 0};
    }
};

}  // namespace parlor::arrowsaway
