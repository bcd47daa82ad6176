#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Game/Minigames/CaptureCat/Levels/CtcColor.h"

namespace parlor::capturecat {

class CaptureCatLevelData;

// Recolours a level record by a permutation of its colours: free cats, boxed cats and blocks
// together, so the level stays the same puzzle.
struct CtcColorVariantApplier {
    // The colours of the free cats, the queued cats and the blocks, ascending.
    static std::vector<CtcColor> GetDistinctColors(const CaptureCatLevelData& level);
    // sortedColors[i] becomes sortedColors[permutation[i]], in place.
    static void Apply(CaptureCatLevelData& level, std::span<const CtcColor> sortedColors, std::span<const std::int32_t> permutation);
};

}  // namespace parlor::capturecat
