#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

// The rewarded-ads switches the start-up reads.
class AdServiceConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    bool AdsEnabled = true;
    bool VerboseLogging = false;
    // Cap of the back-off between rewarded load retries.
    std::int32_t MaxRetryBackoffSeconds = 64;
    // The ad SDK's start counts as failed after this long (a late start still counts).
    std::int32_t InitTimeoutSeconds = 10;
    // A show still open after this long is ended; kept high because a real ad's close button
    // can take tens of seconds on slow devices.
    std::int32_t ShowTimeoutSeconds = 300;
    // Bounds the boot's wait for the consent flow (clamped to 0..5 seconds).
    std::int32_t BootConsentBlockSeconds = 2;
    // From this many won levels on, a level start asks for the background fill of an ad.
    std::int32_t WarmFillStartLevelIndex = 6;
    // The win screen's extra-reward ad is offered from this many won levels on (0: always).
    std::int32_t WinScreenIncreaseRewardMinLevelsWon = 0;

    template <class V>
    void Fields(V& v) {
        v("AdsEnabled", AdsEnabled);
        v("VerboseLogging", VerboseLogging);
        v("MaxRetryBackoffSeconds", MaxRetryBackoffSeconds);
        v("InitTimeoutSeconds", InitTimeoutSeconds);
        v("ShowTimeoutSeconds", ShowTimeoutSeconds);
        v("BootConsentBlockSeconds", BootConsentBlockSeconds);
        v("WarmFillStartLevelIndex", WarmFillStartLevelIndex);
        v("WinScreenIncreaseRewardMinLevelsWon", WinScreenIncreaseRewardMinLevelsWon);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
