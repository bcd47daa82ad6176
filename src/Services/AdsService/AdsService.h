#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Game/Modules/AdsReward/AdRewardSlotId.h"
#include "Ads/AdInitState.h"
#include "Ads/AdTrackingStatus.h"
#include "Ads/MaxAdsService.h"
#include "Ads/ShowAdResult.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

class ConfigService;

// The rewarded-ads service: the consent flow the start-up waits for, and rewarded ads through the
// ad stack (started with the consent flow when ads are enabled; its SDK is our stand-in, whose
// clock this service moves every frame). The consent flow is still simulated: it resolves after
// its delay with the set status (Unavailable by default: no consent form on our platforms).
// Tests and the development build may script the rewarded ad instead (SetRewardedAdReady,
// SetRewardedAnswer), which then bypasses the stack.
class AdsService final : public VTService<> {
public:
    static constexpr double DefaultConsentBlockSeconds = 2.0;
    static constexpr double MaxConsentBlockSeconds = 5.0;
    // The stand-in SDK serves every ad unit; no unit ids are configured.
    static constexpr const char* EditorTestAdUnitId = "EDITOR_TEST_REWARDED";

    AdsService() = default;
    ~AdsService() override;

    void Init(ContextBase& context) override;
    void Activate() override {}
    void UpdateService(float dt) override;

    // Puts the stand-in SDK's full-screen ad on screen once a show raises it.
    void SetAdOverlayPresenter(std::function<void()> presenter) { _overlayPresenter = std::move(presenter); }
    // Null until the consent flow began with ads enabled.
    IMaxAdsService* AdStack() const { return _maxAds.get(); }
    AdInitState InitState() const { return _maxAds ? _maxAds->InitState() : AdInitState::NotInitialized; }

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
    static constexpr const char* StackNotStartedReason = "The ad SDK is still starting";
    // Shows a rewarded ad for the slot's placement; Disabled at once when none can be shown.
    // The simulated ad ends after its delay with the set outcome, or faults when set to fail
    // with an error.
    engine::Task<ShowAdResult> ShowRewardedAsync(AdRewardSlotId slotId, std::optional<std::string> customData = std::nullopt,
                                                 engine::CancellationToken cancellation = {});
    std::int32_t RewardedAdsShown() const { return _rewardedAdsShown; }

    void SetRewardedAdReady(bool isReady) {
        _usesScriptedAd = true;
        _isRewardedAdReady = isReady;
    }
    // For development: the rewarded-ad buttons play the simulated ad in the debug popup instead.
    void SetUsesDebugAdPopup(bool usesDebugPopup) { _usesDebugAdPopup = usesDebugPopup; }
    bool UsesDebugAdPopup() const { return _usesDebugAdPopup; }
    void SetRewardedAnswer(ShowAdOutcome outcome, std::optional<double> delaySeconds = 0.0, bool failWithError = false) {
        _usesScriptedAd = true;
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
    void StartAdStack();
    engine::Task<ShowAdResult> ShowScriptedAsync(AdRewardSlotId slotId, engine::CancellationToken cancellation);

    bool AreAdsEnabled() const;

    ConfigService* _configService = nullptr;
    std::unique_ptr<MaxAdsService> _maxAds;
    engine::Connection _initStateChanged;
    std::function<void()> _overlayPresenter;
    bool _isOverlayUp = false;
    bool _usesScriptedAd = false;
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
