#pragma once

#include <span>
#include <vector>

#include "Game/Minigames/ColumnSort/RodItemColor.h"

namespace parlor::liquidsort {

class LiquidSortLevelData;

// Recolours a liquid-sort level for a colour variant.
struct LQSColorVariantApplier {
    // The colours of all units (hidden ones too), each once, ascending; veils do not count.
    static std::vector<columnsort::RodItemColor> GetDistinctColors(const LiquidSortLevelData& level);
    // sources[i] becomes targets[i] in every unit, and in the veil of every Covered rod whose
    // colour is a source.
    static void Apply(LiquidSortLevelData& level, std::span<const columnsort::RodItemColor> sources,
                      std::span<const columnsort::RodItemColor> targets);
};

}  // namespace parlor::liquidsort
