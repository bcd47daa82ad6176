#pragma once

#include <string_view>
#include <vector>

#include "Game/Minigames/LiquidSort/ViewConfigs/PlatformLayoutConfig.h"

namespace parlor::liquidsort {

// The authored row layouts for one bottle count; never empty once loaded.
struct LiquidSortBottlesLayoutConfig {
    int _rodsCount = 0;
    std::vector<PlatformLayoutConfig> _layouts;

    int RodsCount() const { return _rodsCount; }
    const std::vector<PlatformLayoutConfig>& Layouts() const { return _layouts; }
    // The layout picked by the seed (the same one for the same seed); empty without layouts.
    PlatformLayoutConfig GetLayoutBySeed(int seed) const;
    // The first layout with that id (a non-empty one), else the one the seed picks.
    PlatformLayoutConfig GetLayoutByIdOrSeed(std::string_view layoutId, int seed) const;

    template <class V>
    void Fields(V& v) {
        v("RodsCount", _rodsCount);
        v("Layouts", _layouts);
    }
};

}  // namespace parlor::liquidsort
