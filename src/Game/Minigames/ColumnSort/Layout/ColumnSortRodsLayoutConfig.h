#pragma once

#include <string_view>
#include <vector>

#include "Game/Minigames/ColumnSort/Layout/PlatformLayoutConfig.h"

namespace parlor::columnsort {

// The layouts of one rod count.
struct ColumnSortRodsLayoutConfig {
    int _rodsCount = 0;
    std::vector<PlatformLayoutConfig> _layouts;

    int RodsCount() const { return _rodsCount; }
    const std::vector<PlatformLayoutConfig>& Layouts() const { return _layouts; }
    // An empty id, or one no layout has, gives the first layout; no layouts give an empty one.
    PlatformLayoutConfig GetLayoutByIdOrDefault(std::string_view layoutId) const;

    template <class V>
    void Fields(V& v) {
        v("RodsCount", _rodsCount);
        v("Layouts", _layouts);
    }
};

}  // namespace parlor::columnsort
