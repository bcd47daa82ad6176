/*
 * Separates the ad stack from the mediation SDK, so another implementation can stand in for it.
 * Requests return nothing; their answers come through the signals, which listeners should connect
 * to before asking. Most signals name the ad unit first, so one connector can serve several units
 * and listeners pick out their own.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Ads/AdError.h"
#include "Ads/AdInfo.h"
#include "Ads/AdTrackingStatus.h"
#include "Ads/MaxAdsSettings.h"
#include "engine/core/Signal.h"

namespace parlor {

// The ad stack's one way to the mediation SDK. Every event arrives on the main thread.
class IMaxConnector {
public:
    virtual ~IMaxConnector() = default;

    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ApplyConsent(const MaxAdsSettings& settings) = 0;
    virtual void SetTestDeviceAdvertisingIds(const std::optional<std::vector<std::string>>& advertisingIds) = 0;
    // Answered by OnInitialized, possibly before this call returns.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsTestModeEnabled() const = 0;
    virtual AdTrackingStatus AppTrackingStatus() const = 0;
    // Answered by OnRewardedLoaded or OnRewardedLoadFailed. It may also throw, which
    // AdFillController treats as a failed load.
    virtual void LoadRewarded(const std::string& adUnitId) = 0;
    // Asks about the present moment: an ad reported as loaded can be gone later, which
    // AdFillController treats as expired.
    virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewarded(const std::string& adUnitId, const std::string& placement, const std::string& customData) = 0;
    virtual void ShowMediationDebugger() = 0;
    // Unsubscribes from the SDK; no event arrives afterwards.
    virtual void Dispose() = 0;

    virtual engine::Signal<>& OnInitialized() = 0;
    virtual engine::Signal<const std::string&, const AdInfo&>& OnRewardedLoaded() = 0;
    virtual engine::Signal<const std::string&, const AdError&>& OnRewardedLoadFailed() = 0;
    virtual engine::Signal<const std::string&, const AdInfo&>& OnRewardedDisplayed() = 0;
    virtual engine::Signal<const std::string&, const AdError&, const AdInfo&>& OnRewardedDisplayFailed() = 0;
    virtual engine::Signal<const std::string&, const AdInfo&>& OnRewardedHidden() = 0;
    virtual engine::Signal<const std::string&, const AdInfo&>& OnRewardedRewardReceived() = 0;
    // Has no separate ad unit argument; the unit is in AdInfo::AdUnitId.
    virtual engine::Signal<const AdInfo&>& OnRewardedRevenuePaid() = 0;
};

}  // namespace parlor
