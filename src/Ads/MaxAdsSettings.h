/*
 * Carries plain start values with defaults. An optional left unset means that nothing was chosen,
 * which stays distinct from an explicit false or a given list.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace parlor {

// What the ad wrapper is started with.
struct MaxAdsSettings {
    std::string RewardedAdUnitId;
    bool Enabled = true;
    bool VerboseLogging = false;
    int MaxRetryBackoffSeconds = 64;
    int InitTimeoutSeconds = 10;
    int ShowTimeoutSeconds = 300;
    std::string UserId;
    std::optional<bool> HasUserConsent;
    std::optional<bool> DoNotSell;
    std::optional<std::vector<std::string>> TestDeviceAdvertisingIds;
};

}  // namespace parlor
