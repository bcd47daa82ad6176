#pragma once

namespace parlor {

// An integer position in three dimensions.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;
    constexpr bool operator==(const Vector3Int&) const = default;

    // Written as {"x": .., "y": .., "z": ..}.
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

}  // namespace parlor
