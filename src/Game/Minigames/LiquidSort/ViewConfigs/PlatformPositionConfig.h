#pragma once

#include <vector>

#include "Game/Minigames/ColumnSort/Layout/LayoutVector.h"

namespace parlor::liquidsort {

// Where the rows stand for one row count: one position per row.
struct PlatformPositionConfig {
    std::vector<columnsort::LayoutVector3> _positions;

    template <class V>
    void Fields(V& v) {
        v("Positions", _positions);
    }
};

}  // namespace parlor::liquidsort
