#pragma once

#include "Game/Minigames/ColumnSort/Layout/LayoutVector.h"

namespace parlor::columnsort {

// One platform of a board layout: how many rods stand on it and where it is.
struct PlatformConfig {
    int count = 0;
    LayoutVector2 position;

    friend bool operator==(const PlatformConfig&, const PlatformConfig&) = default;
    template <class V>
    void Fields(V& v) {
        v("Count", count);
        v("Position", position);
    }
};

}  // namespace parlor::columnsort
