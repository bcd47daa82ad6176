#pragma once

#include <cstdint>

namespace parlor {

struct MiniGameSeedColorVariant;

// When a colour variant applies.
struct SeedColorVariantRules {
    // Both gates on, the level number (1-based) at least the entry's start level, and a retry
    // unless the entry varies first attempts too. False for a null entry.
    static bool IsActive(bool globalEnabled, const MiniGameSeedColorVariant* entry, std::int32_t currentLevel,
                         std::int32_t attemptCount);
    // Several served layouts already make each attempt look different, so no colours vary then.
    static bool IsSeedRotationActive(std::int32_t servedLayoutCount) { return servedLayoutCount > 1; }
};

}  // namespace parlor
