/*
 * Contract for starting the ad SDK, filling and showing rewarded ads, and watching what comes of
 * it. The outcome of one call comes back through its task, while state changes, revenue and show
 * steps arrive by signal.
 */
#pragma once

#include <optional>
#include <string>

#include "Ads/AdDiagnostics.h"
#include "Ads/AdFunnelEvent.h"
#include "Ads/AdInfo.h"
#include "Ads/AdInitState.h"
#include "Ads/AdReference.h"
#include "Ads/AdTrackingStatus.h"
#include "Ads/MaxAdsSettings.h"
#include "Ads/ShowAdResult.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

// The rewarded-ad stack as the game's ads service sees it.
class IMaxAdsService {
public:
    virtual ~IMaxAdsService() = default;

    virtual AdInitState InitState() const = 0;
    virtual bool IsRewardedReady() = 0;
    virtual AdTrackingStatus AppTrackingStatus() const = 0;
    // A reference, not a snapshot: copy it to compare two moments.
    virtual const AdDiagnostics& Diagnostics() = 0;
    virtual engine::Signal<AdInitState>& InitStateChanged() = 0;
    // The impression id the ad unit was showing, when known.
    virtual engine::Signal<const std::optional<std::string>&, const AdInfo&>& AdRevenuePaid() = 0;
    virtual engine::Signal<const AdFunnelEvent&>& RewardedFunnel() = 0;
    virtual engine::Task<void> InitializeAsync(MaxAdsSettings settings, engine::CancellationToken ct = {}) = 0;
    // Call it once InitState is Initialized; MaxAdsService ignores an earlier call.
    virtual void StartWarmFill() = 0;
    // A show that cannot start is answered through the result's outcome, such as Disabled or
    // NotReady.
    virtual engine::Task<ShowAdResult> ShowRewardedAsync(AdReference adRef, std::string placement, std::string customData,
                                                         engine::CancellationToken ct = {}) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void Dispose() = 0;
};

}  // namespace parlor
