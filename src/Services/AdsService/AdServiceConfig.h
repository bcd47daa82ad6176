#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Services/AdsService/AdThresholdData.h"

namespace parlor {

// The rewarded-ads switches the start-up reads.
class AdServiceConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    // Rewarded ad units: the plain ones for the live track, the _Dev ones (test ads only) for
    // every other track.
    std::string RewardedAdUnitId_iOS;
    std::string RewardedAdUnitId_Android;
    std::string RewardedAdUnitId_iOS_Dev;
    std::string RewardedAdUnitId_Android_Dev;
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
    // Raising it asks for consent again; below 1 nothing about consent is remembered.
    std::int32_t ConsentVersion = 1;
    // From this many won levels on, a level start asks for the background fill of an ad.
    std::int32_t WarmFillStartLevelIndex = 6;
    std::vector<AdThresholdData> LevelThresholds;
    // Registered as test devices on the non-live tracks, besides the running device.
    std::vector<std::string> TestDeviceAdvertisingIds;

    // The first entry for the slot decides; true only when its threshold is above 0.
    bool TryGetAdLevelThreshold(AdRewardSlotId slotId, std::int32_t& levelThreshold) const;

    template <class V>
    void Fields(V& v) {
        v("RewardedAdUnitId_iOS", RewardedAdUnitId_iOS);
        v("RewardedAdUnitId_Android", RewardedAdUnitId_Android);
        v("RewardedAdUnitId_iOS_Dev", RewardedAdUnitId_iOS_Dev);
        v("RewardedAdUnitId_Android_Dev", RewardedAdUnitId_Android_Dev);
        v("AdsEnabled", AdsEnabled);
        v("VerboseLogging", VerboseLogging);
        v("MaxRetryBackoffSeconds", MaxRetryBackoffSeconds);
        v("InitTimeoutSeconds", InitTimeoutSeconds);
        v("ShowTimeoutSeconds", ShowTimeoutSeconds);
        v("BootConsentBlockSeconds", BootConsentBlockSeconds);
        v("ConsentVersion", ConsentVersion);
        v("WarmFillStartLevelIndex", WarmFillStartLevelIndex);
        v("LevelThresholds", LevelThresholds);
        v("TestDeviceAdvertisingIds", TestDeviceAdvertisingIds);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
