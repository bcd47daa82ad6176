#include "Services/AdsService/AdsService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Ads/EngineDebugAdsLogger.h"
#include "Contexts/ContextBase.h"
#include "Services/AdsService/AdServiceConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Utilities/BoundedWait.h"
#include "Utilities/SimulatedAnswer.h"
#include "engine/sdk/ads/AdMediationSimulator.h"

namespace parlor {

namespace {
const char* PlacementOf(AdRewardSlotId slotId) {
    return slotId == AdRewardSlotId::WinScreenIncreaseReward ? "WinScreenIncreaseReward" : "TestOrCheat";
}
}  // namespace

AdsService::~AdsService() {
    _initStateChanged.Disconnect();
    if (_maxAds) _maxAds->Dispose();
}

void AdsService::Init(ContextBase& context) { _configService = context.TryGetService<ConfigService>(); }

void AdsService::BeginConsentFlow() {
    if (_consentFlow.IsValid()) return;
    _consentFlow = RunConsentFlow();
    StartAdStack();
}

void AdsService::StartAdStack() {
    const auto* config = _configService ? _configService->GetConfigSingleton<AdServiceConfig>() : nullptr;
    if (!config || !config->AdsEnabled || _maxAds) return;
    _maxAds = std::make_unique<MaxAdsService>(std::make_shared<EngineDebugAdsLogger>());
    _initStateChanged = _maxAds->InitStateChanged().Connect([this](AdInitState state) {
        if (state == AdInitState::Initialized && _isWarmFillRequested) _maxAds->StartWarmFill();
    });
    MaxAdsSettings settings;
    settings.RewardedAdUnitId = EditorTestAdUnitId;
    settings.Enabled = config->AdsEnabled;
    settings.VerboseLogging = config->VerboseLogging;
    settings.MaxRetryBackoffSeconds = config->MaxRetryBackoffSeconds;
    settings.InitTimeoutSeconds = config->InitTimeoutSeconds;
    settings.ShowTimeoutSeconds = config->ShowTimeoutSeconds;
    _maxAds->InitializeAsync(std::move(settings)).Forget();
}

void AdsService::UpdateService(float dt) {
    if (!_maxAds) return;
    engine::AdMediationSimulator& sdk = engine::AdMediationSimulator::Instance();
    sdk.Advance(dt);
    const bool isOverlayUp = sdk.CurrentOverlay().has_value();
    if (isOverlayUp && !_isOverlayUp && _overlayPresenter) _overlayPresenter();
    _isOverlayUp = isOverlayUp;
}

engine::Task<void> AdsService::RunConsentFlow() {
    co_await SimulatedAnswer::Wait(_answerDelay);
    _status = _answer;
    _isConsentResolved = true;
}

bool AdsService::AreAdsEnabled() const {
    const auto* config = _configService ? _configService->GetConfigSingleton<AdServiceConfig>() : nullptr;
    return !config || config->AdsEnabled;
}

bool AdsService::IsAdAvailable() const { return !GetRewardedUnavailableReason().has_value(); }

std::optional<std::string> AdsService::GetRewardedUnavailableReason() const {
    // Unlike the consent and warm-fill steps, showing an ad needs its config.
    const auto* config = _configService ? _configService->GetConfigSingleton<AdServiceConfig>() : nullptr;
    if (!config) return NoAdConfigReason;
    if (!config->AdsEnabled) return AdsDisabledReason;
    if (_usesScriptedAd) return _isRewardedAdReady ? std::nullopt : std::optional<std::string>(NoAdReadyReason);
    if (!_maxAds || _maxAds->InitState() != AdInitState::Initialized) return StackNotStartedReason;
    if (!_maxAds->IsRewardedReady()) return NoAdReadyReason;
    return std::nullopt;
}

engine::Task<ShowAdResult> AdsService::ShowRewardedAsync(AdRewardSlotId slotId, std::optional<std::string> customData,
                                                         engine::CancellationToken cancellation) {
    if (!IsAdAvailable())
        return engine::Task<ShowAdResult>::FromResult(
            ShowAdResult{AdReference(MaxAdsService::RewardedRefName), ShowAdOutcome::Disabled, {}, {}, {}});
    if (_usesScriptedAd) return ShowScriptedAsync(slotId, std::move(cancellation));
    ++_rewardedAdsShown;
    return _maxAds->ShowRewardedAsync(MaxAdsService::RewardedRefName, PlacementOf(slotId), customData.value_or(std::string()),
                                      std::move(cancellation));
}

engine::Task<ShowAdResult> AdsService::ShowScriptedAsync(AdRewardSlotId slotId, engine::CancellationToken cancellation) {
    const int impression = ++_rewardedAdsShown;
    const ShowAdOutcome outcome = _rewardedOutcome;
    const bool failsWithError = _rewardedFailsWithError;
    co_await SimulatedAnswer::Wait(_rewardedDelay);
    cancellation.ThrowIfCancellationRequested();
    if (failsWithError) throw std::runtime_error("The rewarded ad failed to show");
    co_return ShowAdResult{AdReference("rewarded"), outcome, {}, {}, outcome == ShowAdOutcome::Rewarded
                                        ? "impression-" + std::to_string(static_cast<int>(slotId)) + "-" + std::to_string(impression)
                                        : std::string()};
}

void AdsService::NotifyLevelStarted(int totalLevelsWon) {
    const auto* config = _configService ? _configService->GetConfigSingleton<AdServiceConfig>() : nullptr;
    if (config && !config->AdsEnabled) return;
    const int warmFillLevel = config ? config->WarmFillStartLevelIndex : 6;
    if (totalLevelsWon < warmFillLevel) return;
    _isWarmFillRequested = true;
    // Before the SDK is up the wrapper ignores this; the init-state handler starts it then.
    if (_maxAds) _maxAds->StartWarmFill();
}

double AdsService::ConsentBlockSeconds() const {
    const auto* config = _configService ? _configService->GetConfigSingleton<AdServiceConfig>() : nullptr;
    if (!config) return DefaultConsentBlockSeconds;
    return std::clamp(static_cast<double>(config->BootConsentBlockSeconds), 0.0, MaxConsentBlockSeconds);
}

engine::Task<AdTrackingStatus> AdsService::WaitForConsentAsync() {
    if (_consentFlow.IsValid() && !_isConsentResolved)
        co_await BoundedWait::ForVoid(_consentFlow, ConsentBlockSeconds());
    co_return _status;
}

std::optional<std::string> AdsService::MapAttChoice(AdTrackingStatus status) {
    switch (status) {
        case AdTrackingStatus::Restricted: return "restricted";
        case AdTrackingStatus::Denied: return "deny";
        case AdTrackingStatus::Authorized: return "allow";
        default: return std::nullopt;
    }
}

}  // namespace parlor
