/*
 * Picks one row layout from a bottle count's list, by id where one matches and otherwise by a
 * generator seeded afresh on each call, so equal seeds over an unchanged list give equal layouts.
 */
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortBottlesLayoutConfig.h"

#include "Utilities/SeededRandom.h"

namespace parlor::liquidsort {

PlatformLayoutConfig LiquidSortBottlesLayoutConfig::GetLayoutBySeed(int seed) const {
    if (_layouts.empty()) return {};
    SeededRandom random(seed);
    return _layouts[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(_layouts.size())))];
}

PlatformLayoutConfig LiquidSortBottlesLayoutConfig::GetLayoutByIdOrSeed(std::string_view layoutId, int seed) const {
    if (!layoutId.empty())
        for (const PlatformLayoutConfig& layout : _layouts)
            if (layout._id == layoutId) return layout;
    return GetLayoutBySeed(seed);
}

}  // namespace parlor::liquidsort
