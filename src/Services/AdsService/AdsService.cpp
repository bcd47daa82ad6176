/*
 * Starts the rewarded-ad stack from the config and the build track, then answers availability,
 * shows ads and bounds the boot's wait for consent. Init only looks up services; BeginConsentFlow
 * creates the MaxAdsService wrapper, whose signals feed the analytics reporter and the init-state
 * handler. State and errors come from the wrapper unless a failure recorded here overrides them. A
 * scripted ad, when switched on, replaces the wrapper for availability and shows, but not for the
 * consent wait.
 */
#include "Services/AdsService/AdsService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Ads/EngineDebugAdsLogger.h"
#include "Contexts/ContextBase.h"
#include "DevOps/BuildProperties.h"
#include "Services/AdjustService/AdjustService.h"
#include "Services/AdsService/AdServiceConfig.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/Satori/SatoriPlayerIdNormalizer.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Logging/ELog.h"
#include "Vantor/PlayerIdHelper.h"
#include "Utilities/SimulatedAnswer.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/platform/DeviceStatus.h"
#include "engine/sdk/ads/AdMediationSimulator.h"

namespace parlor {

namespace {
const char* BuildTrackName(BuildTrack track) {
    switch (track) {
        case BuildTrack::Dev: return "Dev";
        case BuildTrack::Main: return "Main";
        case BuildTrack::Candidate: return "Candidate";
        case BuildTrack::Live: return "Live";
        case BuildTrack::Payment: return "Payment";
    }
    // Reached by a track value outside the five cases, so the failure message in StartAdStack
    // still has a word to print.
    return "Unknown";
}
}  // namespace

// The handlers capture this, so they are disconnected before Dispose; a signal raised while the
// wrapper shuts down then no longer reaches a service being destroyed.
AdsService::~AdsService() {
    _funnelReported.Disconnect();
    _revenueReported.Disconnect();
    _initStateChanged.Disconnect();
    if (_maxAds) _maxAds->Dispose();
}

void AdsService::Init(ContextBase& context) {
    _configService = context.TryGetService<ConfigService>();
    _storageService = context.TryGetService<IStorageService>();
    _crashlyticsService = context.TryGetService<ICrashlyticsService>();
    _analytics = context.TryGetService<IAnalyticsService>();
    _adjustService = context.TryGetService<AdjustService>();
}

// Looked up anew at each call and null without a config service, so callers test it before use.
const AdServiceConfig* AdsService::Config() const {
    return _configService ? _configService->GetConfigSingleton<AdServiceConfig>() : nullptr;
}

AdInitState AdsService::InitState() const {
    // A failure recorded here hides whatever state the wrapper has, which is why StartAdStack
    // resets it before starting the wrapper.
    if (_fallbackState == AdInitState::Failed || !_maxAds) return _fallbackState;
    return _maxAds->InitState();
}

std::optional<AdError> AdsService::LastInitError() const {
    if (_fallbackError || !_maxAds) return _fallbackError;
    return _maxAds->Diagnostics().LastInitError;
}

// State and error are set together, so InitState and LastInitError agree. A failure also counts as
// settled, which ends a running consent wait.
void AdsService::Fail(const std::string& reason) {
    ELog::LogError("[AdService] " + reason + "; ads disabled.");
    _fallbackState = AdInitState::Failed;
    _fallbackError = AdError{-1, reason};
}

void AdsService::BeginConsentFlow() {
    if (_isConsentFlowBegun) return;
    // Set before the start and not cleared on failure, so a second call does not try again.
    _isConsentFlowBegun = true;
    StartAdStack();
}

bool AdsService::IsConsentFlowSettled() const {
    const AdInitState state = InitState();
    return state == AdInitState::Initialized || state == AdInitState::Failed;
}

bool AdsService::IsOnline() const {
    // An injected check takes precedence over the device's own status.
    if (_isReachable) return _isReachable();
    return engine::DeviceStatus::Reachability() != engine::NetworkReachability::NotReachable;
}

void AdsService::StartAdStack() {
    const auto* config = Config();
    if (!config) {
        Fail("AdServiceConfig not found");
        return;
    }
    // Ads switched off are not a failure: no wrapper is made, and state and error stay as they
    // were.
    if (!config->AdsEnabled) return;
    const BuildTrack track = _buildTrack.value_or(BuildProperties::Default().BuildTrack);
    const bool isTestTrack = track != BuildTrack::Live && static_cast<std::int32_t>(track) < 5;
    // Our platforms take the Android units; there is no editor build.
    std::string unitId = isTestTrack ? config->RewardedAdUnitId_Android_Dev : config->RewardedAdUnitId_Android;
    // The other track's unit is not used as a substitute: a test track with only the live unit
    // configured fails here.
    if (unitId.empty()) {
        Fail("rewarded ad-unit id not configured for this platform (track=" + std::string(BuildTrackName(track)) + ")");
        return;
    }
    try {
        MaxAdsSettings settings;
        if (isTestTrack) settings.TestDeviceAdvertisingIds = TestDeviceIds(*config);
        // An earlier failure must be cleared first, or InitState would go on answering Failed
        // whatever the wrapper reports.
        _fallbackError.reset();
        _fallbackState = AdInitState::NotInitialized;
        // The wrapper and its connections are made once and reused. The reporter is created before
        // the signals are connected because their handlers dereference it, and all are connected
        // before InitializeAsync so that a change raised during that call is heard.
        if (!_maxAds) {
            _maxAds = std::make_unique<MaxAdsService>(std::make_shared<EngineDebugAdsLogger>());
            _adAnalytics = std::make_unique<AdAnalyticsReporter>(_analytics, _adjustService);
            _funnelReported = _maxAds->RewardedFunnel().Connect([this](const AdFunnelEvent& e) { _adAnalytics->OnFunnel(e); });
            _revenueReported = _maxAds->AdRevenuePaid().Connect(
                [this](const std::optional<std::string>& impressionId, const AdInfo& info) { _adAnalytics->OnRevenue(impressionId, info); });
            _initStateChanged = _maxAds->InitStateChanged().Connect([this](AdInitState state) { OnInitStateChanged(state); });
        }
        settings.RewardedAdUnitId = std::move(unitId);
        settings.Enabled = config->AdsEnabled;
        settings.VerboseLogging = config->VerboseLogging;
        settings.MaxRetryBackoffSeconds = config->MaxRetryBackoffSeconds;
        settings.InitTimeoutSeconds = config->InitTimeoutSeconds;
        settings.ShowTimeoutSeconds = config->ShowTimeoutSeconds;
        if (_storageService)
            settings.UserId = SatoriPlayerIdNormalizer::Normalize(_storageService->Get<std::string>(PlayerIdHelper::PlayerIdKey, ""))
                                  .value_or(std::string());
        // The copy must come before the next line, which moves the settings away.
        _lastSettings = settings;
        // The task is not awaited; progress arrives through InitStateChanged, and the catch below
        // can only see what is thrown before this statement ends.
        _maxAds->InitializeAsync(std::move(settings)).Forget();
    } catch (const std::exception& e) {
        ELog::LogError(std::string("[AdService] Initialization failed: ") + e.what());
        _fallbackState = AdInitState::Failed;
        _fallbackError = AdError{-1, e.what()};
    }
}

// Merges the configured ids with the running device's own, leaving out empty ones,
// ZeroAdvertisingId and a device already listed. With "", "a" configured and device "a", the
// result is just "a"; with nothing left it is none, not an empty list.
std::optional<std::vector<std::string>> AdsService::TestDeviceIds(const AdServiceConfig& config) const {
    std::vector<std::string> ids;
    for (const std::string& id : config.TestDeviceAdvertisingIds)
        if (!id.empty()) ids.push_back(id);
    const std::optional<std::string> device = _advertisingIdSource ? _advertisingIdSource() : std::nullopt;
    if (device && !device->empty() && *device != ZeroAdvertisingId && std::find(ids.begin(), ids.end(), *device) == ids.end())
        ids.push_back(*device);
    if (ids.empty()) return std::nullopt;
    return ids;
}

void AdsService::OnInitStateChanged(AdInitState state) {
    if (state != AdInitState::Initialized) return;
    MarkConsentResolved();
    // Makes up for a warm fill that NotifyLevelStarted asked for before the SDK was up.
    if (_isWarmFillRequested) _maxAds->StartWarmFill();
}

void AdsService::MarkConsentResolved() {
    const auto* config = Config();
    if (!config || config->ConsentVersion < 1 || !_storageService) return;
    _storageService->Set<std::int32_t>(ResolvedConsentVersionKey, config->ConsentVersion);
    _storageService->Set<std::int32_t>(ResolvedConsentAttKey, static_cast<std::int32_t>(AppTrackingStatus()));
    _storageService->Save();
}

bool AdsService::IsConsentResolved() const {
    const auto* config = Config();
    if (!config || config->ConsentVersion < 1 || !_storageService) return false;
    // An unset key reads as 0, which cannot equal a version of 1 or more. If 1 is stored and the
    // config is raised to 2, this is false until the next successful start stores 2.
    return _storageService->Get<std::int32_t>(ResolvedConsentVersionKey, 0) == config->ConsentVersion;
}

void AdsService::UpdateService(float dt) {
    if (!_maxAds) return;
    engine::AdMediationSimulator& sdk = engine::AdMediationSimulator::Instance();
    // Advancing first lets an overlay opened by this step be presented in the same frame.
    sdk.Advance(dt);
    const bool isOverlayUp = sdk.CurrentOverlay().has_value();
    // Only the change from no overlay to an overlay calls the presenter; while it stays up, later
    // frames do nothing.
    if (isOverlayUp && !_isOverlayUp && _overlayPresenter) _overlayPresenter();
    _isOverlayUp = isOverlayUp;
}

bool AdsService::AreAdsEnabled() const {
    const auto* config = Config();
    // A missing config counts as enabled here, whereas IsAdAvailable answers false for it.
    return !config || config->AdsEnabled;
}

bool AdsService::IsAdAvailable() const {
    const auto* config = Config();
    if (!config) {
        if (_crashlyticsService) _crashlyticsService->LogError(NoConfigReport, "");
        return false;
    }
    if (!config->AdsEnabled) return false;
    if (_usesScriptedAd) return _isRewardedAdReady;
    if (InitState() != AdInitState::Initialized) {
        if (_crashlyticsService) _crashlyticsService->LogError(NotInitializedReport, "");
        return false;
    }
    // The wrapper exists at this point: without one InitState gives the fallback state, which this
    // code sets only to NotInitialized or Failed.
    if (!_maxAds->IsRewardedReady()) {
        if (_crashlyticsService) _crashlyticsService->Log("Ad Reward is not ready");
        return false;
    }
    return true;
}

// Goes through the same checks in the same order as IsAdAvailable, but names the cause and sends
// no reports. None means an ad is ready.
std::optional<std::string> AdsService::GetRewardedUnavailableReason() const {
    const auto* config = Config();
    if (!config) return NoAdConfigReason;
    if (!config->AdsEnabled) return AdsDisabledReason;
    if (_usesScriptedAd) return _isRewardedAdReady ? std::nullopt : std::optional<std::string>(NoAdReadyReason);
    const AdInitState state = InitState();
    if (state == AdInitState::Failed) {
        const std::optional<AdError> error = LastInitError();
        return error ? std::string(InitFailedReason) + " \u2014 " + error->ToString() : std::string(InitFailedReason);
    }
    if (state != AdInitState::Initialized) return StackNotStartedReason;
    if (_maxAds->IsRewardedReady()) return std::nullopt;
    const std::optional<AdError>& loadError = _maxAds->Diagnostics().LastLoadError;
    if (loadError) return "No ad loaded \u2014 " + loadError->ToString();
    return NoAdReadyReason;
}

engine::Task<ShowAdResult> AdsService::ShowRewardedAsync(AdRewardSlotId slotId, std::optional<std::string> customData,
                                                         engine::CancellationToken cancellation) {
    const auto* config = Config();
    // For real ads only the wrapper's existence is tested, not its state or a loaded ad, so the
    // outcome of an early show is left to the wrapper.
    const bool canShow = config && config->AdsEnabled && (_usesScriptedAd ? _isRewardedAdReady : _maxAds != nullptr);
    // A refused show is a finished task with the Disabled outcome, not an exception, and does not
    // raise the shown count.
    if (!canShow)
        return engine::Task<ShowAdResult>::FromResult(
            ShowAdResult{AdReference(MaxAdsService::RewardedRefName), ShowAdOutcome::Disabled, {}, {}, {}});
    if (_usesScriptedAd) return ShowScriptedAsync(slotId, std::move(cancellation));
    ++_rewardedAdsShown;
    return _maxAds->ShowRewardedAsync(MaxAdsService::RewardedRefName, AdRewardSlotIdName(slotId), customData.value_or(std::string()),
                                      std::move(cancellation));
}

engine::Task<ShowAdResult> AdsService::ShowScriptedAsync(AdRewardSlotId slotId, engine::CancellationToken cancellation) {
    // Everything needed from the service is copied before the wait. Changing the script meanwhile
    // affects the next show only, and no member is touched after resuming.
    const int impression = ++_rewardedAdsShown;
    const ShowAdOutcome outcome = _rewardedOutcome;
    const bool failsWithError = _rewardedFailsWithError;
    co_await SimulatedAnswer::Wait(_rewardedDelay);
    // Cancellation is noticed only once the delay has passed, and it wins over the scripted error.
    cancellation.ThrowIfCancellationRequested();
    if (failsWithError) throw std::runtime_error("The rewarded ad failed to show");
    // Only a rewarded outcome carries an impression id: slot value 3 on the second show gives
    // "impression-3-2".
    co_return ShowAdResult{AdReference("rewarded"), outcome, {}, {}, outcome == ShowAdOutcome::Rewarded
                                        ? "impression-" + std::to_string(static_cast<int>(slotId)) + "-" + std::to_string(impression)
                                        : std::string()};
}

void AdsService::NotifyLevelStarted(int totalLevelsWon) {
    const auto* config = Config();
    if (config && !config->AdsEnabled) return;
    const int warmFillLevel = config ? config->WarmFillStartLevelIndex : 6;
    // With a start level of 6, five won levels return here and six go on. Once set, the request is
    // kept for OnInitStateChanged.
    if (totalLevelsWon < warmFillLevel) return;
    _isWarmFillRequested = true;
    // Before the SDK is up the wrapper ignores this; the init-state handler starts it then.
    if (_maxAds) _maxAds->StartWarmFill();
}

double AdsService::ConsentBlockSeconds() const {
    const auto* config = _configService ? _configService->GetConfigSingleton<AdServiceConfig>() : nullptr;
    if (!config) return DefaultConsentBlockSeconds;
    // A negative setting becomes 0, so the first wait ends at once; the default used without a
    // config is not clamped.
    return std::clamp(static_cast<double>(config->BootConsentBlockSeconds), 0.0, MaxConsentBlockSeconds);
}

// Waits in two stages: first the configured time, then, if consent is still open and the device is
// online, up to OnlineConsentMaxBlockSeconds more. The status is read on entry, so a choice made
// during the wait is not in the result.
engine::Task<AdTrackingStatus> AdsService::WaitForConsentAsync() {
    const AdTrackingStatus status = AppTrackingStatus();
    // Resolved on an earlier launch: no wait (the stored status is only read back where a
    // tracking prompt exists).
    if (!_isConsentFlowBegun || IsConsentResolved()) co_return status;
    // Offline no consent form can load; it is asked again on a later launch.
    if (!IsConsentFlowSettled() && !IsOnline()) co_return status;
    engine::Ref<AdsService> self(this);
    co_await WaitForSettledAsync(ConsentBlockSeconds());
    // The service may be gone after the wait, so self is tested before any member is used.
    if (!self || self->IsConsentFlowSettled() || !self->IsOnline()) co_return status;
    co_await self->WaitForSettledAsync(OnlineConsentMaxBlockSeconds);
    co_return status;
}

engine::Task<void> AdsService::WaitForSettledAsync(double seconds) {
    auto& time = engine::Engine::Current().GetTime();
    // The deadline is taken from the unscaled clock, and the wait below ends on whichever comes
    // first: the service gone, consent settled or the deadline reached.
    const double deadline = time.UnscaledTime() + seconds;
    engine::Ref<AdsService> self(this);
    co_await engine::WaitUntil([self, &time, deadline] { return !self || self->IsConsentFlowSettled() || time.UnscaledTime() >= deadline; });
}

std::optional<std::string> AdsService::MapAttChoice(AdTrackingStatus status) {
    switch (status) {
        case AdTrackingStatus::Restricted: return "restricted";
        case AdTrackingStatus::Denied: return "deny";
        case AdTrackingStatus::Authorized: return "allow";
        // A status without a definite choice gives none, so callers can tell it from a refusal.
        default: return std::nullopt;
    }
}

}  // namespace parlor
