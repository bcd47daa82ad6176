#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "Ads/AdError.h"
#include "Ads/IAdsLogger.h"
#include "Ads/IAdsScheduler.h"
#include "Ads/IMaxConnector.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Signal.h"

namespace parlor {

// Keeps one rewarded ad loaded for one ad unit: loads, retries failures with exponential
// back-off, reloads after each show. A small state machine: triggers a state does not permit are
// ignored, and a trigger fired while another is processed runs after it, in firing order.
class AdFillController {
public:
    enum class State : std::int32_t { Idle = 0, Loading = 1, Ready = 2, Showing = 3, Backoff = 4, Disabled = 5 };
    // Expired: the SDK no longer reports the ad of Ready as loaded.
    enum class Trigger : std::int32_t {
        StartLoad = 0,
        Loaded = 1,
        LoadFailed = 2,
        ShowStarted = 3,
        ShowEnded = 4,
        RetryElapsed = 5,
        Disable = 6,
        Enable = 7,
        Expired = 8,
    };

    AdFillController(IMaxConnector& connector, IAdsScheduler& scheduler, std::string adUnitId, int maxBackoffSeconds,
                     IAdsLogger& logger);
    ~AdFillController();
    AdFillController(const AdFillController&) = delete;
    AdFillController& operator=(const AdFillController&) = delete;

    void Start();
    void NotifyShowStarted() { Fire(Trigger::ShowStarted); }
    void NotifyShowEnded() { Fire(Trigger::ShowEnded); }
    void SetEnabled(bool enabled) { Fire(enabled ? Trigger::Enable : Trigger::Disable); }
    // In Ready and the SDK still holds the ad. An ad that expired there is loaded again.
    bool IsReady();
    int RetryAttempt() const { return _retryAttempt; }
    const std::optional<AdError>& LastError() const { return _lastError; }
    State CurrentState() const { return _state; }
    void Dispose();

private:
    static std::optional<State> Next(State state, Trigger trigger);
    static engine::Task<void> WaitForRetry(std::weak_ptr<AdFillController*> self, engine::Task<void> wait,
                                           engine::CancellationToken token);
    void Fire(Trigger trigger);
    void Enter(State state);
    void RequestLoad();
    void ScheduleRetry();
    void CancelWaits();
    bool HasExpired() const;

    IMaxConnector& _connector;
    IAdsScheduler& _scheduler;
    std::string _adUnitId;
    int _maxBackoffSeconds = 1;
    IAdsLogger& _logger;
    State _state = State::Idle;
    std::deque<Trigger> _queued;
    bool _isFiring = false;
    int _retryAttempt = 0;
    bool _disposed = false;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    std::optional<AdError> _lastError;
    std::shared_ptr<AdFillController*> _self;
    engine::Connection _loaded;
    engine::Connection _loadFailed;
};

}  // namespace parlor
