#pragma once

#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Game/Modules/AdsReward/AdRewardSlotId.h"
#include "Ads/AdTrackingStatus.h"
#include "Ads/ShowAdResult.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace parlor {

class ConfigService;

// Stand-in for the rewarded-ads service until the ad SDK exists: the consent flow the start-up
// waits for, and a simulated rewarded ad. The simulated flow resolves after its delay with the
// set status (Unavailable by default: no consent form on our platforms); no rewarded ad is ready
// until one is set up.
class AdsService final : public VTService<> {
public:
    static constexpr double DefaultConsentBlockSeconds = 2.0;
    static constexpr double MaxConsentBlockSeconds = 5.0;

    AdsService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    // Once; later calls do nothing.
    void BeginConsentFlow();
    bool IsConsentFlowBegun() const { return _consentFlow.IsValid(); }
    // The current status at once when the flow was never begun or has resolved; otherwise waits
    // for it at most the config's BootConsentBlockSeconds (clamped to 0..5; 2 without a config).
    engine::Task<AdTrackingStatus> WaitForConsentAsync();
    // The bound of that wait in seconds.
    double ConsentBlockSeconds() const;
    AdTrackingStatus CurrentTrackingStatus() const { return _status; }

    // A level started: once ads are enabled and `totalLevelsWon` reaches the config's warm-fill
    // level (6 without a config), the background fill is marked as requested.
    void NotifyLevelStarted(int totalLevelsWon);
    bool IsWarmFillRequested() const { return _isWarmFillRequested; }

    // "restricted", "deny" or "allow"; none for Unavailable and NotDetermined.
    static std::optional<std::string> MapAttChoice(AdTrackingStatus status);

    // The ad config there with ads enabled, and a rewarded ad ready.
    bool IsAdAvailable() const;
    // Why no rewarded ad can be shown now; none when one is ready.
    std::optional<std::string> GetRewardedUnavailableReason() const;
    static constexpr const char* NoAdConfigReason = "No ad config";
    static constexpr const char* AdsDisabledReason = "Ads are disabled";
    static constexpr const char* NoAdReadyReason = "No rewarded ad is ready";
    // Shows a rewarded ad for the slot's placement; Disabled at once when none can be shown.
    // The simulated ad ends after its delay with the set outcome, or faults when set to fail
    // with an error.
    engine::Task<ShowAdResult> ShowRewardedAsync(AdRewardSlotId slotId, std::optional<std::string> customData = std::nullopt,
                                                 engine::CancellationToken cancellation = {});
    std::int32_t RewardedAdsShown() const { return _rewardedAdsShown; }

    void SetRewardedAdReady(bool isReady) { _isRewardedAdReady = isReady; }
    // For development: the rewarded-ad buttons play the simulated ad in the debug popup instead.
    void SetUsesDebugAdPopup(bool usesDebugPopup) { _usesDebugAdPopup = usesDebugPopup; }
    bool UsesDebugAdPopup() const { return _usesDebugAdPopup; }
    void SetRewardedAnswer(ShowAdOutcome outcome, std::optional<double> delaySeconds = 0.0, bool failWithError = false) {
        _rewardedOutcome = outcome;
        _rewardedDelay = delaySeconds;
        _rewardedFailsWithError = failWithError;
    }

    void SetConsentAnswer(AdTrackingStatus status, std::optional<double> delaySeconds) {
        _answer = status;
        _answerDelay = delaySeconds;
    }

private:
    engine::Task<void> RunConsentFlow();

    bool AreAdsEnabled() const;

    ConfigService* _configService = nullptr;
    bool _isRewardedAdReady = false;
    bool _usesDebugAdPopup = false;
    ShowAdOutcome _rewardedOutcome = ShowAdOutcome::Rewarded;
    std::optional<double> _rewardedDelay = 0.0;
    bool _rewardedFailsWithError = false;
    std::int32_t _rewardedAdsShown = 0;
    engine::Task<void> _consentFlow;
    bool _isConsentResolved = false;
    bool _isWarmFillRequested = false;
    AdTrackingStatus _status = AdTrackingStatus::NotDetermined;
    AdTrackingStatus _answer = AdTrackingStatus::Unavailable;
    std::optional<double> _answerDelay = 0.0;
};

}  // namespace parlor
