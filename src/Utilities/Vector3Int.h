#pragma once

namespace parlor {

// An integer position in three dimensions.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;
    constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace parlor
