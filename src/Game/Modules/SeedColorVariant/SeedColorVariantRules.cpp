/*
 * Decides from the passed values alone whether colours vary.
 */
#include "Game/Modules/SeedColorVariant/SeedColorVariantRules.h"

#include "Game/Modules/SeedColorVariant/MiniGameSeedColorVariant.h"

namespace parlor {

bool SeedColorVariantRules::IsActive(bool globalEnabled, const MiniGameSeedColorVariant* entry, std::int32_t currentLevel,
                                     std::int32_t attemptCount) {
    if (!globalEnabled || !entry || !entry->VariantEnabled) return false;
    // With start level 5 and ApplyOnlyOnRetry set, level 5 gives false on attempt 1 and true on
    // attempt 2.
    return currentLevel >= entry->VariantStartLevel && (attemptCount > 1 || !entry->ApplyOnlyOnRetry);
}

}  // namespace parlor
