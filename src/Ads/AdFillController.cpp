/*
 * Drives one ad unit's loading by queueing triggers, looking each up in a transition table and
 * running the entry action of the new state. Entry actions can fire further triggers, which wait
 * in the queue until the current one is done. SDK events and the retry timer feed the same path.
 * Entering Loading asks for an ad, Backoff starts a timed wait, and Disabled cancels waits.
 */
#include "Ads/AdFillController.h"

#include <algorithm>
#include <exception>

namespace parlor {

AdFillController::AdFillController(IMaxConnector& connector, IAdsScheduler& scheduler, std::string adUnitId,
                                   int maxBackoffSeconds, IAdsLogger& logger)
    : _connector(connector),
      _scheduler(scheduler),
      _adUnitId(std::move(adUnitId)),
      _maxBackoffSeconds(std::max(1, maxBackoffSeconds)),
      _logger(logger),
      _cts(std::make_unique<engine::CancellationTokenSource>()),
      _self(std::make_shared<AdFillController*>(this)) {
    // The signal may carry other ad units' events, or one that comes after the state has moved on;
    // both are dropped here.
    _loaded = _connector.OnRewardedLoaded().Connect([this](const std::string& unit, const AdInfo&) {
        if (unit == _adUnitId && _state == State::Loading) Fire(Trigger::Loaded);
    });
    _loadFailed = _connector.OnRewardedLoadFailed().Connect([this](const std::string& unit, const AdError& error) {
        if (unit != _adUnitId || _state != State::Loading) return;
        _lastError = error;
        Fire(Trigger::LoadFailed);
    });
}

AdFillController::~AdFillController() { Dispose(); }

std::optional<AdFillController::State> AdFillController::Next(State state, Trigger trigger) {
    if (trigger == Trigger::Disable) return state == State::Disabled ? std::nullopt : std::optional(State::Disabled);
    switch (state) {
        case State::Idle:
            if (trigger == Trigger::StartLoad) return State::Loading;
            break;
        case State::Loading:
            if (trigger == Trigger::Loaded) return State::Ready;
            if (trigger == Trigger::LoadFailed) return State::Backoff;
            break;
        case State::Ready:
            if (trigger == Trigger::ShowStarted) return State::Showing;
            // An expired ad is no load failure, so it is replaced without back-off.
            if (trigger == Trigger::Expired) return State::Loading;
            break;
        case State::Showing:
            if (trigger == Trigger::ShowEnded) return State::Loading;
            break;
        case State::Backoff:
            if (trigger == Trigger::RetryElapsed) return State::Loading;
            break;
        case State::Disabled:
            // Enabling only returns to Idle; a StartLoad must follow before anything loads.
            if (trigger == Trigger::Enable) return State::Idle;
            break;
    }
    return std::nullopt;
}

void AdFillController::Fire(Trigger trigger) {
    if (_disposed && trigger != Trigger::Disable) return;
    _queued.push_back(trigger);
    if (_isFiring) return;
    _isFiring = true;
    while (!_queued.empty()) {
        const Trigger next = _queued.front();
        _queued.pop_front();
        if (std::optional<State> state = Next(_state, next)) Enter(*state);
    }
    _isFiring = false;
}

void AdFillController::Enter(State state) {
    // Set before the entry action, since RequestLoad may be answered at once and the handlers
    // accept an answer only in Loading.
    _state = state;
    switch (state) {
        case State::Loading: RequestLoad(); break;
        case State::Ready:
            _lastError.reset();
            _retryAttempt = 0;
            break;
        case State::Backoff: ScheduleRetry(); break;
        case State::Disabled: CancelWaits(); break;
        default: break;
    }
}

bool AdFillController::HasExpired() const { return _state == State::Ready && !_connector.IsRewardedReady(_adUnitId); }

void AdFillController::Start() {
    // Start in Ready with the ad gone asks for a new one, as IsReady does.
    Fire(HasExpired() ? Trigger::Expired : Trigger::StartLoad);
}

bool AdFillController::IsReady() {
    if (_disposed || _state != State::Ready) return false;
    if (!HasExpired()) return true;
    Fire(Trigger::Expired);
    return _state == State::Ready && _connector.IsRewardedReady(_adUnitId);
}

void AdFillController::RequestLoad() {
    if (_connector.IsRewardedReady(_adUnitId)) {
        // No request is needed for an ad the SDK already holds. Fire only queues here, as entering
        // Loading runs inside a firing.
        Fire(Trigger::Loaded);
        return;
    }
    try {
        _connector.LoadRewarded(_adUnitId);
    } catch (const std::exception& e) {
        _lastError = AdError{-1, e.what()};
        _logger.LogWarning("LoadRewarded threw: " + std::string(e.what()) + "; entering backoff.");
        Fire(Trigger::LoadFailed);
    }
}

void AdFillController::ScheduleRetry() {
    const int attempt = _retryAttempt++;
    // Waits double from one second up to the cap: with a cap of 10 they run 1, 2, 4, 8, 10, 10.
    // From attempt 30 the shift is skipped, before it can overflow an int.
    const int seconds = attempt >= 30 ? _maxBackoffSeconds : std::min(1 << attempt, _maxBackoffSeconds);
    const engine::CancellationToken token = _cts->Token();
    WaitForRetry(_self, _scheduler.Delay(seconds, token), token).Forget();
}

// Static and given a weak handle, so a wait that outlives the controller does not touch it. The
// token is checked again after the wait, because cancelling can come between its end and this
// resumption.
engine::Task<void> AdFillController::WaitForRetry(std::weak_ptr<AdFillController*> self, engine::Task<void> wait,
                                                  engine::CancellationToken token) {
    try {
        co_await wait;
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    if (auto alive = self.lock()) (*alive)->Fire(Trigger::RetryElapsed);
}

void AdFillController::CancelWaits() {
    _cts->Cancel();
    // A cancelled source stays cancelled, so retries after re-enabling need a new one.
    _cts = std::make_unique<engine::CancellationTokenSource>();
}

void AdFillController::Dispose() {
    if (_disposed) return;
    _loaded.Disconnect();
    _loadFailed.Disconnect();
    // From inside a firing this only queues Disable, which the outer loop still runs after
    // _disposed is set; the Cancel below stops pending waits meanwhile.
    Fire(Trigger::Disable);
    _disposed = true;
    _cts->Cancel();
    _self.reset();
}

}  // namespace parlor
