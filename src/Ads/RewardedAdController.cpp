/*
 * Runs a rewarded ad from request to a single result. ShowAsync starts the SDK show and a
 * watchdog; a connector signal or the watchdog then reaches Complete, which accepts the first
 * ending while _showing is true and ignores later ones. IsOurs filters the signals, and the
 * generation number ties a watchdog to the show it was started for. Dispose cuts off both sources
 * and answers a pending show itself.
 */
#include "Ads/RewardedAdController.h"

#include <algorithm>
#include <exception>

#include "Ads/TaskAdsScheduler.h"
#include "Utilities/Guid.h"
#include "engine/async/Awaitables.h"

namespace parlor {

namespace {
// Drops the result, which gives WithCancellation a Task<void> to wait on.
engine::Task<void> Settled(engine::Task<ShowAdResult> show) { co_await show; }

// Cancelling leaves _showing true, so another ShowAsync answers AlreadyShowing until the show
// itself has ended.
engine::Task<ShowAdResult> AwaitShow(engine::Task<ShowAdResult> show, engine::CancellationToken ct) {
    // The caller may stop waiting; the show itself goes on until the SDK or the watchdog ends it.
    if (ct.CanBeCanceled()) co_await engine::WithCancellation(Settled(show), ct);
    co_return co_await show;
}
}  // namespace

RewardedAdController::RewardedAdController(IMaxConnector& connector, AdFillController& fill, AdReference reference,
                                           std::string adUnitId, int showTimeoutSeconds, IAdsLogger& logger,
                                           std::shared_ptr<IAdsScheduler> scheduler)
    : _connector(connector),
      _fill(fill),
      _adUnitId(std::move(adUnitId)),
      _showTimeoutSeconds(std::max(1, showTimeoutSeconds)),
      _logger(logger),
      _scheduler(scheduler ? std::move(scheduler) : std::make_shared<TaskAdsScheduler>()),
      _disposeCts(std::make_unique<engine::CancellationTokenSource>()),
      _reference(std::move(reference)),
      _self(std::make_shared<RewardedAdController*>(this)) {
    _connections.Add(_connector.OnRewardedDisplayed().Connect([this](const std::string& unit, const AdInfo&) {
        if (!IsOurs(unit)) return;
        _lastDisplayed = true;
        Emit(AdFunnelPhase::Displayed);
    }));
    // The reward is only noted here; the outcome is decided when the ad is hidden or the watchdog
    // fires.
    _connections.Add(_connector.OnRewardedRewardReceived().Connect([this](const std::string& unit, const AdInfo&) {
        if (IsOurs(unit)) _rewardReceived = true;
    }));
    _connections.Add(_connector.OnRewardedHidden().Connect([this](const std::string& unit, const AdInfo& info) {
        if (!IsOurs(unit)) return;
        if (_rewardReceived)
            Complete(ShowAdResult{_reference, ShowAdOutcome::Rewarded, info, {}, _impressionId}, AdFunnelPhase::Completed);
        else
            Complete(ShowAdResult{_reference, ShowAdOutcome::ClosedWithoutReward, info, {}, {}}, AdFunnelPhase::Dismissed);
    }));
    _connections.Add(_connector.OnRewardedDisplayFailed().Connect([this](const std::string& unit, const AdError& error, const AdInfo& info) {
        if (!IsOurs(unit)) return;
        Complete(ShowAdResult{_reference, ShowAdOutcome::DisplayFailed, info, error, {}}, AdFunnelPhase::Failed,
                 AdFailureReason::SdkError);
    }));
}

RewardedAdController::~RewardedAdController() { Dispose(); }

engine::Task<ShowAdResult> RewardedAdController::ShowAsync(std::string placement, std::string customData,
                                                           engine::CancellationToken ct) {
    // These two refusals emit no funnel event and leave the impression id of a running show
    // untouched.
    if (_disposed) return engine::Task<ShowAdResult>::FromResult(Result(ShowAdOutcome::NotReady));
    if (_showing) return engine::Task<ShowAdResult>::FromResult(Result(ShowAdOutcome::AlreadyShowing));
    _impressionId = Guid::NewGuid().ToString('D');
    _placement = std::move(placement);
    // Requested goes out before the fill check, so a show without an ad reports Requested, then
    // Failed with NoFill, under one impression id.
    Emit(AdFunnelPhase::Requested);
    if (!_fill.IsReady()) {
        Emit(AdFunnelPhase::Failed, AdFailureReason::NoFill);
        return engine::Task<ShowAdResult>::FromResult(Result(ShowAdOutcome::NotReady));
    }
    _rewardReceived = false;
    _lastDisplayed = false;
    _showing = true;
    // A completion source takes one result, so each show gets a new one; the local task below
    // keeps this show's answer even when a later show replaces the source.
    _showTcs.emplace();
    engine::Task<ShowAdResult> show = _showTcs->GetTask();
    const int generation = ++_showGeneration;
    // Must precede the SDK call, which may run Complete and its NotifyShowEnded before it returns.
    _fill.NotifyShowStarted();
    try {
        _connector.ShowRewarded(_adUnitId, _placement, customData);
    } catch (const std::exception& e) {
        _logger.LogWarning("ShowRewarded threw: " + std::string(e.what()) + "; completing as DisplayFailed.");
        // Does nothing if the SDK had already ended the show before throwing; the first result
        // then stands.
        Complete(ShowAdResult{_reference, ShowAdOutcome::DisplayFailed, {}, AdError{-1, e.what()}, {}}, AdFunnelPhase::Failed,
                 AdFailureReason::SdkError);
        return AwaitShow(show, ct);
    }
    // The SDK may have ended the show within the call; its watchdog would then find nothing to do.
    if (_showing && _showGeneration == generation)
        RunWatchdog(_self, generation, _scheduler->Delay(_showTimeoutSeconds, _disposeCts->Token())).Forget();
    return AwaitShow(show, ct);
}

engine::Task<void> RewardedAdController::RunWatchdog(std::weak_ptr<RewardedAdController*> self, int generation,
                                                     engine::Task<void> wait) {
    try {
        co_await wait;
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // The controller may have been disposed during the wait, so it is looked up only now.
    if (auto alive = self.lock()) (*alive)->OnWatchdog(generation);
}

void RewardedAdController::OnWatchdog(int generation) {
    // Show 1 may end after 20 s and show 2 start while the first wait still runs: that wait
    // arrives with generation 1, finds 2 and leaves show 2 alone.
    if (_disposed || !_showing || _showGeneration != generation) return;
    const std::string seconds = std::to_string(_showTimeoutSeconds);
    // A reward already granted still counts, although no hidden callback came.
    if (_rewardReceived) {
        _logger.LogWarning("Rewarded show timed out after " + seconds + "s after a reward was granted; completing as Rewarded.");
        Complete(ShowAdResult{_reference, ShowAdOutcome::Rewarded, {}, {}, _impressionId}, AdFunnelPhase::Completed);
    } else if (_lastDisplayed) {
        _logger.LogWarning("Rewarded show timed out after " + seconds + "s with no terminal callback after display.");
        Complete(Result(ShowAdOutcome::Timeout), AdFunnelPhase::Dismissed);
    } else {
        _logger.LogWarning("Rewarded show timed out after " + seconds + "s with no display.");
        Complete(Result(ShowAdOutcome::Timeout), AdFunnelPhase::Failed, AdFailureReason::Timeout);
    }
}

void RewardedAdController::Complete(ShowAdResult result, std::optional<AdFunnelPhase> phase, std::optional<AdFailureReason> reason) {
    if (_disposed || !_showing) return;
    // Cleared first, so a further ending raised while the funnel or the fill is being notified is
    // ignored.
    _showing = false;
    _lastRewardReceived = _rewardReceived;
    if (phase) Emit(*phase, reason);
    _fill.NotifyShowEnded();
    // Comes last, so the funnel event and the fill's notice precede the caller's result.
    if (_showTcs) _showTcs->TrySetResult(std::move(result));
}

void RewardedAdController::Emit(AdFunnelPhase phase, std::optional<AdFailureReason> reason) {
    if (_funnel.ListenerCount() == 0) return;
    _funnel.Emit(AdFunnelEvent{_impressionId, phase, _placement, reason});
}

void RewardedAdController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _connections.Clear();
    _disposeCts->Cancel();
    _self.reset();
    if (_showing) {
        _showing = false;
        // Complete refuses once _disposed is set, so the waiting caller gets its Timeout here,
        // without a funnel event.
        if (_showTcs) _showTcs->TrySetResult(Result(ShowAdOutcome::Timeout));
    }
}

}  // namespace parlor
