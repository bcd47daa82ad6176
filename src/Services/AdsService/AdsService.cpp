#include "Services/AdsService/AdsService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Contexts/ContextBase.h"
#include "Services/AdsService/AdServiceConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Utilities/BoundedWait.h"
#include "Utilities/SimulatedAnswer.h"

namespace parlor {

void AdsService::Init(ContextBase& context) { _configService = context.TryGetService<ConfigService>(); }

void AdsService::BeginConsentFlow() {
    if (_consentFlow.IsValid()) return;
    _consentFlow = RunConsentFlow();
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
    if (!_isRewardedAdReady) return NoAdReadyReason;
    return std::nullopt;
}

engine::Task<ShowAdResult> AdsService::ShowRewardedAsync(AdRewardSlotId slotId, std::optional<std::string>,
                                                         engine::CancellationToken cancellation) {
    if (!IsAdAvailable()) co_return ShowAdResult{AdReference("rewarded"), ShowAdOutcome::Disabled, {}, {}, {}};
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
    if (totalLevelsWon >= warmFillLevel) _isWarmFillRequested = true;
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
