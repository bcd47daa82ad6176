/*
 * Loads and overrides the ads config through the shared field readers, and looks up a reward
 * slot's level threshold.
 */
#include "Services/AdsService/AdServiceConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void AdServiceConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

bool AdServiceConfig::TryGetAdLevelThreshold(AdRewardSlotId slotId, std::int32_t& levelThreshold) const {
    levelThreshold = -1;
    for (const AdThresholdData& entry : LevelThresholds) {
        if (entry.SlotId != slotId) continue;
        levelThreshold = entry.Threshold;
        // A threshold of 0 or less is still handed out although the answer is false; -1 is left
        // when no entry matches.
        return levelThreshold > 0;
    }
    return false;
}

void AdServiceConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
