/*
 * Owns the connector, both ad controllers and the state that ties them together. Callers
 * initialise first, then start filling, then show; calls made too early are refused or dropped
 * rather than queued. Init changes, revenue and show steps go out through the service's own
 * signals, so listeners can connect before the controllers exist.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Ads/AdFillController.h"
#include "Ads/IAdsLogger.h"
#include "Ads/IAdsScheduler.h"
#include "Ads/IMaxAdsService.h"
#include "Ads/IMaxConnector.h"
#include "Ads/RewardedAdController.h"

namespace parlor {

// Starts the mediation SDK under a time-out that a late initialised event can still overturn,
// makes the fill and show controllers once it is up, and ties revenue to the impression shown.
class MaxAdsService final : public IMaxAdsService {
public:
    static constexpr const char* RewardedRefName = "rewarded";
    static constexpr const char* InitTimedOutMessage = "MAX init timed out";

    explicit MaxAdsService(std::shared_ptr<IAdsLogger> logger);
    // Takes sole ownership of the connector; scheduler and logger are shared.
    MaxAdsService(std::unique_ptr<IMaxConnector> connector, std::shared_ptr<IAdsScheduler> scheduler,
                  std::shared_ptr<IAdsLogger> logger);
    ~MaxAdsService() override;
    // Connected handlers and _self hold this object's address, so it cannot be copied.
    MaxAdsService(const MaxAdsService&) = delete;
    MaxAdsService& operator=(const MaxAdsService&) = delete;

    AdInitState InitState() const override { return _initState; }
    bool IsRewardedReady() override;
    AdTrackingStatus AppTrackingStatus() const override { return _connector->AppTrackingStatus(); }
    const AdDiagnostics& Diagnostics() override;
    engine::Signal<AdInitState>& InitStateChanged() override { return _initStateChanged; }
    engine::Signal<const std::optional<std::string>&, const AdInfo&>& AdRevenuePaid() override { return _adRevenuePaid; }
    engine::Signal<const AdFunnelEvent&>& RewardedFunnel() override { return _rewardedFunnel; }
    engine::Task<void> InitializeAsync(MaxAdsSettings settings, engine::CancellationToken ct = {}) override;
    void StartWarmFill() override;
    engine::Task<ShowAdResult> ShowRewardedAsync(AdReference adRef, std::string placement, std::string customData,
                                                 engine::CancellationToken ct = {}) override;
    void ShowMediationDebugger() override { _connector->ShowMediationDebugger(); }
    void Dispose() override;

    // False until the SDK is up with ads enabled, and again after Dispose.
    bool HasControllers() const { return _rewarded != nullptr; }

private:
    static engine::Task<void> AwaitInit(std::weak_ptr<MaxAdsService*> self, engine::Task<void> initialized,
                                        engine::Task<void> timeout, engine::CancellationToken ct);
    static engine::Task<ShowAdResult> AwaitShow(std::weak_ptr<MaxAdsService*> self, engine::Task<ShowAdResult> show);
    void OnInitTimedOut();
    void OnInitialized();
    void SetInitState(AdInitState state);
    void CreateControllers();
    void OnFunnel(const AdFunnelEvent& e);

    // Declared ahead of the controllers built on it, so it is destroyed after them.
    std::unique_ptr<IMaxConnector> _connector;
    std::shared_ptr<IAdsScheduler> _scheduler;
    std::shared_ptr<IAdsLogger> _logger;
    AdDiagnostics _diagnostics;
    // Empty before the first InitializeAsync; each call replaces it.
    std::optional<MaxAdsSettings> _settings;
    AdInitState _initState = AdInitState::NotInitialized;
    std::unique_ptr<AdFillController> _fill;
    std::unique_ptr<RewardedAdController> _rewarded;
    // Renewed by each SDK start and completed by OnInitialized.
    std::optional<engine::TaskCompletionSource<void>> _initTcs;
    bool _warmFillStarted = false;
    bool _disposed = false;
    // Maps an ad unit id to the impression last requested on it, kept after the show is dismissed.
    std::map<std::string, std::string> _impressionByAdUnit;
    engine::Signal<AdInitState> _initStateChanged;
    engine::Signal<const std::optional<std::string>&, const AdInfo&> _adRevenuePaid;
    engine::Signal<const AdFunnelEvent&> _rewardedFunnel;
    engine::ConnectionSet _connections;
    engine::Connection _funnelConnection;
    // Handed weakly to the coroutines and reset by Dispose, so a failed lock means the service is
    // no longer in use.
    std::shared_ptr<MaxAdsService*> _self;
};

}  // namespace parlor
