/*
 * Runs the rewarded-ad stack from SDK start to disposal. InitializeAsync hands the settings to the
 * connector and waits for the init event or a time-out; that event creates the controllers, after
 * which StartWarmFill begins loading and ShowRewardedAsync shows. Show steps pass through
 * OnFunnel, which remembers the impression per ad unit, and the revenue handler looks it up there.
 * Coroutines hold a weak handle that Dispose drops, so a wait ending later leaves the service
 * alone.
 */
#include "Ads/MaxAdsService.h"

#include <algorithm>
#include <vector>

#include "Ads/MaxConnector.h"
#include "Ads/TaskAdsScheduler.h"
#include "engine/async/Awaitables.h"

namespace parlor {

MaxAdsService::MaxAdsService(std::shared_ptr<IAdsLogger> logger)
    : MaxAdsService(std::make_unique<MaxConnector>(), std::make_shared<TaskAdsScheduler>(), std::move(logger)) {}

MaxAdsService::MaxAdsService(std::unique_ptr<IMaxConnector> connector, std::shared_ptr<IAdsScheduler> scheduler,
                             std::shared_ptr<IAdsLogger> logger)
    : _connector(std::move(connector)),
      _scheduler(std::move(scheduler)),
      _logger(std::move(logger)),
      _self(std::make_shared<MaxAdsService*>(this)) {
    _connections.Add(_connector->OnInitialized().Connect([this] { OnInitialized(); }));
    _connections.Add(_connector->OnRewardedRevenuePaid().Connect([this](const AdInfo& info) {
        auto it = _impressionByAdUnit.find(info.AdUnitId);
        // A payment for a unit with no remembered show goes out without an impression id.
        const std::optional<std::string> impression =
            it == _impressionByAdUnit.end() ? std::nullopt : std::optional<std::string>(it->second);
        _adRevenuePaid.Emit(impression, info);
    }));
}

MaxAdsService::~MaxAdsService() { Dispose(); }

void MaxAdsService::SetInitState(AdInitState state) {
    if (state == _initState) return;
    // Stored before the signal, so a listener that asks InitState sees the new value.
    _initState = state;
    _initStateChanged.Emit(state);
}

engine::Task<void> MaxAdsService::InitializeAsync(MaxAdsSettings settings, engine::CancellationToken ct) {
    _settings = std::move(settings);
    // NotInitialized and Failed pass, so a call after a time-out tries again.
    if (_disposed || _initState == AdInitState::Initializing || _initState == AdInitState::Initialized)
        return engine::Task<void>::CompletedTask();
    SetInitState(AdInitState::Initializing);
    _connector->SetVerboseLogging(_settings->VerboseLogging);
    if (!_settings->UserId.empty()) _connector->SetUserId(_settings->UserId);
    _connector->ApplyConsent(*_settings);
    _connector->SetTestDeviceAdvertisingIds(_settings->TestDeviceAdvertisingIds);
    // Made before InitializeSdk, because OnInitialized completes it and may run inside that call.
    _initTcs.emplace();
    engine::Task<void> initialized = _initTcs->GetTask();
    // An SDK that is already up answers within this call.
    _connector->InitializeSdk();
    if (initialized.IsCompleted()) return engine::Task<void>::CompletedTask();
    const int timeoutSeconds = std::max(1, _settings->InitTimeoutSeconds);
    return AwaitInit(_self, initialized, _scheduler->Delay(timeoutSeconds, ct), ct);
}

// Index 0 is the init event and 1 the delay, which also ends when ct is cancelled; the token then
// tells cancelling from a time-out. Cancelling puts the state back to NotInitialized and throws,
// but the SDK start goes on, and its event can still bring Initialized.
engine::Task<void> MaxAdsService::AwaitInit(std::weak_ptr<MaxAdsService*> self, engine::Task<void> initialized,
                                            engine::Task<void> timeout, engine::CancellationToken ct) {
    std::vector<engine::Task<void>> both{initialized, timeout};
    const size_t first = co_await engine::WhenAny(std::move(both));
    auto alive = self.lock();
    if (!alive) co_return;
    MaxAdsService& service = **alive;
    if (first == 0 && initialized.IsCompletedSuccessfully()) co_return;
    if (ct.IsCancellationRequested()) {
        if (service._initState == AdInitState::Initializing) service.SetInitState(AdInitState::NotInitialized);
        throw engine::OperationCanceledException();
    }
    if (service._initState == AdInitState::Initialized) co_return;
    service.OnInitTimedOut();
}

void MaxAdsService::OnInitTimedOut() {
    SetInitState(AdInitState::Failed);
    _diagnostics.LastInitError = AdError{-1, InitTimedOutMessage};
    _logger->LogWarning("MAX init timed out; a later InitializeAsync may retry, or a late init event will promote.");
}

void MaxAdsService::OnInitialized() {
    if (_initTcs) _initTcs->TrySetResult();
    // Failed does not stop here: a late event still promotes the service and clears the recorded
    // time-out.
    if (_disposed || _initState == AdInitState::Initialized) return;
    _diagnostics.LastInitError.reset();
    SetInitState(AdInitState::Initialized);
    if (_settings && _settings->Enabled) CreateControllers();
}

// Does nothing once the controllers exist. The fill controller comes first because the show
// controller is built on it.
void MaxAdsService::CreateControllers() {
    if (_rewarded || !_settings) return;
    _fill = std::make_unique<AdFillController>(*_connector, *_scheduler, _settings->RewardedAdUnitId,
                                               _settings->MaxRetryBackoffSeconds, *_logger);
    _rewarded = std::make_unique<RewardedAdController>(*_connector, *_fill, AdReference(RewardedRefName),
                                                       _settings->RewardedAdUnitId, _settings->ShowTimeoutSeconds, *_logger,
                                                       _scheduler);
    _funnelConnection = _rewarded->Funnel().Connect([this](const AdFunnelEvent& e) { OnFunnel(e); });
}

void MaxAdsService::OnFunnel(const AdFunnelEvent& e) {
    if (_settings) {
        const std::string& unit = _settings->RewardedAdUnitId;
        if (e.Phase == AdFunnelPhase::Requested) {
            _impressionByAdUnit[unit] = e.ImpressionId;
        } else if (e.Phase == AdFunnelPhase::Failed) {
            // Removes only its own entry: if show "a" fails after show "b" was requested, "b"
            // stays. Dismissed removes nothing, so revenue paid after the ad closed still finds
            // its impression.
            auto it = _impressionByAdUnit.find(unit);
            if (it != _impressionByAdUnit.end() && it->second == e.ImpressionId) _impressionByAdUnit.erase(it);
        }
    }
    _rewardedFunnel.Emit(e);
}

bool MaxAdsService::IsRewardedReady() {
    return _initState == AdInitState::Initialized && _rewarded && _rewarded->IsReady();
}

void MaxAdsService::StartWarmFill() {
    // A call before the SDK is up is dropped, not remembered, and may be repeated.
    if (_warmFillStarted || _initState != AdInitState::Initialized || !_settings || !_settings->Enabled) return;
    // An InitStateChanged listener can get here before OnInitialized reaches CreateControllers, so
    // they are made now if needed.
    CreateControllers();
    _warmFillStarted = true;
    _fill->Start();
}

// Refusals come as finished tasks, not exceptions. Before the first InitializeAsync the answer is
// Disabled; with ads enabled but start-up unfinished it is NotReady, as it is for a reference
// other than the rewarded one.
engine::Task<ShowAdResult> MaxAdsService::ShowRewardedAsync(AdReference adRef, std::string placement, std::string customData,
                                                            engine::CancellationToken ct) {
    auto answer = [&adRef](ShowAdOutcome outcome) {
        return engine::Task<ShowAdResult>::FromResult(ShowAdResult{adRef, outcome, {}, {}, {}});
    };
    if (!_settings || !_settings->Enabled) return answer(ShowAdOutcome::Disabled);
    if (!(adRef == AdReference(RewardedRefName))) return answer(ShowAdOutcome::NotReady);
    if (_initState != AdInitState::Initialized || !_rewarded) return answer(ShowAdOutcome::NotReady);
    return AwaitShow(_self, _rewarded->ShowAsync(std::move(placement), std::move(customData), ct));
}

// The caller gets the result even if the service was disposed meanwhile; only the diagnostics are
// skipped.
engine::Task<ShowAdResult> MaxAdsService::AwaitShow(std::weak_ptr<MaxAdsService*> self, engine::Task<ShowAdResult> show) {
    ShowAdResult result = co_await show;
    if (auto alive = self.lock()) {
        MaxAdsService& service = **alive;
        service._diagnostics.LastShowResult = result;
        if (service._rewarded) {
            service._diagnostics.LastShowDisplayed = service._rewarded->LastDisplayed();
            service._diagnostics.LastShowRewardReceived = service._rewarded->LastRewardReceived();
        }
    }
    co_return result;
}

// Fields set here are refreshed on each call, while the last init error and show results are
// stored when they happen. The next call overwrites the same object.
const AdDiagnostics& MaxAdsService::Diagnostics() {
    _diagnostics.InitState = _initState;
    _diagnostics.RewardedReady = IsRewardedReady();
    _diagnostics.TestModeEnabled = _connector->IsTestModeEnabled();
    _diagnostics.TestDeviceAdvertisingIds = _settings ? _settings->TestDeviceAdvertisingIds : std::nullopt;
    _diagnostics.RetryAttempt = _fill ? _fill->RetryAttempt() : 0;
    _diagnostics.LastLoadError = _fill ? _fill->LastError() : std::nullopt;
    return _diagnostics;
}

// Order matters: disconnecting first keeps events away from a service being torn down, the show
// controller goes before the fill controller it was given, _self is dropped before either is
// destroyed so that resuming waits cannot reach them, and the connector goes last because both
// were built on it.
void MaxAdsService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _connections.Clear();
    _funnelConnection.Disconnect();
    if (_rewarded) _rewarded->Dispose();
    if (_fill) _fill->Dispose();
    _self.reset();
    _rewarded.reset();
    _fill.reset();
    _connector->Dispose();
}

}  // namespace parlor
