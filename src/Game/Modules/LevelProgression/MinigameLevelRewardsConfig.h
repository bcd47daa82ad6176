#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/LevelProgression/MinigameLevelRewardsEntry.h"

namespace parlor {

// The rewards of a won level by difficulty. A singleton config.
class MinigameLevelRewardsConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<MinigameLevelRewardsEntry> LevelRewards;

    template <class V>
    void Fields(V& v) {
        v("LevelRewards", LevelRewards);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
