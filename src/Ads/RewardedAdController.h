/*
 * Ties the SDK connector and the fill controller together for one ad unit. The fill says whether
 * an ad is ready and is told when a show starts and ends, while the connector's signals move a
 * running show along. The outcome reaches the caller through a task, and the funnel signal reports
 * the phases on the way.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Ads/AdFillController.h"
#include "Ads/AdFunnelEvent.h"
#include "Ads/IAdController.h"
#include "Ads/IAdsLogger.h"
#include "Ads/IAdsScheduler.h"
#include "Ads/IMaxConnector.h"
#include "engine/core/Signal.h"

namespace parlor {

// One rewarded show at a time for one ad unit, under a watchdog: every show ends in exactly one
// result, and every step is reported on Funnel.
class RewardedAdController final : public IAdController {
public:
    // Without a scheduler the frame loop's real time is used.
    RewardedAdController(IMaxConnector& connector, AdFillController& fill, AdReference reference, std::string adUnitId,
                         int showTimeoutSeconds, IAdsLogger& logger, std::shared_ptr<IAdsScheduler> scheduler = nullptr);
    ~RewardedAdController() override;
    RewardedAdController(const RewardedAdController&) = delete;
    RewardedAdController& operator=(const RewardedAdController&) = delete;

    const AdReference& Reference() const override { return _reference; }
    bool IsReady() override { return _fill.IsReady(); }
    void StartWarmFill() override { _fill.Start(); }
    engine::Task<ShowAdResult> ShowAsync(std::string placement, std::string customData, engine::CancellationToken ct) override;
    void Dispose() override;

    bool LastDisplayed() const { return _lastDisplayed; }
    // Updated when a show ends through Complete, so during a show it still tells of the previous
    // one. LastDisplayed differs: it is reset as the next show starts.
    bool LastRewardReceived() const { return _lastRewardReceived; }
    engine::Signal<const AdFunnelEvent&>& Funnel() { return _funnel; }

private:
    static engine::Task<void> RunWatchdog(std::weak_ptr<RewardedAdController*> self, int generation, engine::Task<void> wait);
    void OnWatchdog(int generation);
    void Complete(ShowAdResult result, std::optional<AdFunnelPhase> phase, std::optional<AdFailureReason> reason = std::nullopt);
    void Emit(AdFunnelPhase phase, std::optional<AdFailureReason> reason = std::nullopt);
    // The connector's signals name the unit, so callbacks for other units are dropped, as are
    // those that arrive while no show is running.
    bool IsOurs(const std::string& unit) const { return !_disposed && _showing && unit == _adUnitId; }
    ShowAdResult Result(ShowAdOutcome outcome) const { return ShowAdResult{_reference, outcome, {}, {}, {}}; }

    // The connector, the fill and the logger are not owned; they must outlive this controller.
    IMaxConnector& _connector;
    AdFillController& _fill;
    std::string _adUnitId;
    // At least 1: the constructor raises 0 or a negative value to 1.
    int _showTimeoutSeconds = 1;
    IAdsLogger& _logger;
    std::shared_ptr<IAdsScheduler> _scheduler;
    std::unique_ptr<engine::CancellationTokenSource> _disposeCts;
    std::optional<engine::TaskCompletionSource<ShowAdResult>> _showTcs;
    bool _rewardReceived = false;
    bool _showing = false;
    bool _disposed = false;
    // Goes up by one for each show that gets past the fill check.
    int _showGeneration = 0;
    std::string _impressionId;
    std::string _placement;
    AdReference _reference;
    bool _lastDisplayed = false;
    bool _lastRewardReceived = false;
    engine::Signal<const AdFunnelEvent&> _funnel;
    // Gives watchdogs a weak way back to this object; Dispose resets it, after which their lock
    // yields null.
    std::shared_ptr<RewardedAdController*> _self;
    engine::ConnectionSet _connections;
};

}  // namespace parlor
