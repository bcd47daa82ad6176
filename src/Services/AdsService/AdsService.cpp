#include "Services/AdsService/AdsService.h"

#include <algorithm>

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
