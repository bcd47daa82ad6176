#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Ads/AdError.h"
#include "Ads/AdInitState.h"
#include "Ads/ShowAdResult.h"

namespace parlor {

// What the ad wrapper knows of itself, for the debug screens.
struct AdDiagnostics {
    AdInitState InitState = AdInitState::NotInitialized;
    bool RewardedReady = false;
    bool TestModeEnabled = false;
    std::optional<std::vector<std::string>> TestDeviceAdvertisingIds;
    int RetryAttempt = 0;
    std::optional<AdError> LastInitError;
    std::optional<AdError> LastLoadError;
    std::optional<ShowAdResult> LastShowResult;
    bool LastShowDisplayed = false;
    bool LastShowRewardReceived = false;
};

}  // namespace parlor
