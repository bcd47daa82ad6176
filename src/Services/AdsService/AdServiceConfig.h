#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

// The rewarded-ads switches the start-up reads.
class AdServiceConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    bool AdsEnabled = true;
    // Bounds the boot's wait for the consent flow (clamped to 0..5 seconds).
    std::int32_t BootConsentBlockSeconds = 2;
    // From this many won levels on, a level start asks for the background fill of an ad.
    std::int32_t WarmFillStartLevelIndex = 6;
    // The win screen's extra-reward ad is offered from this many won levels on (0: always).
    std::int32_t WinScreenIncreaseRewardMinLevelsWon = 0;

    template <class V>
    void Fields(V& v) {
        v("AdsEnabled", AdsEnabled);
        v("BootConsentBlockSeconds", BootConsentBlockSeconds);
        v("WarmFillStartLevelIndex", WarmFillStartLevelIndex);
        v("WinScreenIncreaseRewardMinLevelsWon", WinScreenIncreaseRewardMinLevelsWon);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
