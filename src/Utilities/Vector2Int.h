#pragma once

#include <compare>

namespace parlor {

// A cell position on an integer grid: x is the column, y the row.
struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
    constexpr auto operator<=>(const Vector2Int&) const = default;
};

}  // namespace parlor
