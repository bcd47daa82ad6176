#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Game/Modules/AdsReward/AdRewardSlotId.h"
#include "Ads/AdAnalyticsReporter.h"
#include "Ads/AdError.h"
#include "Ads/AdInitState.h"
#include "Ads/AdTrackingStatus.h"
#include "Ads/MaxAdsService.h"
#include "Ads/ShowAdResult.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "DevOps/BuildTrack.h"

namespace parlor {

class AdServiceConfig;
class AdjustService;
class ConfigService;
class IAnalyticsService;
class ICrashlyticsService;
class IStorageService;

// The rewarded-ads service: the consent flow the start-up waits for, and rewarded ads through the
// ad stack (started with the consent flow when ads are enabled; its SDK is our stand-in, whose
// clock this service moves every frame). The SDK runs its consent flow inside its start, so the
// flow has settled once the stack is initialised or has failed. Tests and the development build
// may script the rewarded ad instead (SetRewardedAdReady, SetRewardedAnswer), which then
// bypasses the stack.
class AdsService final : public VTService<> {
public:
    static constexpr double DefaultConsentBlockSeconds = 2.0;
    static constexpr double MaxConsentBlockSeconds = 5.0;
    static constexpr const char* EditorTestAdUnitId = "EDITOR_TEST_REWARDED";
    static constexpr const char* ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* ResolvedConsentVersionKey = "ad_consent_resolved_version";
    static constexpr const char* ResolvedConsentAttKey = "ad_consent_resolved_att";

    AdsService() = default;
    ~AdsService() override;

    void Init(ContextBase& context) override;
    void Activate() override {}
    void UpdateService(float dt) override;

    // Puts the stand-in SDK's full-screen ad on screen once a show raises it.
    void SetAdOverlayPresenter(std::function<void()> presenter) { _overlayPresenter = std::move(presenter); }
    // Null until the consent flow began with ads enabled.
    IMaxAdsService* AdStack() const { return _maxAds.get(); }
    // Our own failure (no config, no ad unit) wins over the wrapper's state.
    AdInitState InitState() const;
    // The error of our own failure, else the wrapper's last init error.
    std::optional<AdError> LastInitError() const;

    // Once; later calls do nothing.
    void BeginConsentFlow();
    bool IsConsentFlowBegun() const { return _isConsentFlowBegun; }
    // The stack initialised or failed: the SDK's consent flow is over for this run.
    bool IsConsentFlowSettled() const;
    // The tracking status at once when the flow was never begun, was resolved for this consent
    // version, or is unsettled while offline; otherwise waits for the flow to settle, at most the
    // grace (BootConsentBlockSeconds clamped to 0..5; 2 without a config), and then, still online
    // and unsettled, at most OnlineConsentMaxBlockSeconds more. Checked once a frame.
    engine::Task<AdTrackingStatus> WaitForConsentAsync();
    static constexpr double OnlineConsentMaxBlockSeconds = 5.0;
    // The grace of that wait in seconds.
    double ConsentBlockSeconds() const;
    // Our platforms have no tracking-consent prompt.
    AdTrackingStatus AppTrackingStatus() const { return AdTrackingStatus::Unavailable; }
    // Consent resolved for the config's ConsentVersion on this or an earlier launch.
    bool IsConsentResolved() const;
    // Offline, the boot does not wait for an unsettled consent flow. The device's reachability
    // unless set.
    void SetReachability(std::function<bool()> isReachable) { _isReachable = std::move(isReachable); }
    // The device's own advertising id, registered as a test device on the non-live tracks.
    void SetAdvertisingIdSource(std::function<std::optional<std::string>()> source) { _advertisingIdSource = std::move(source); }
    // The track the ad unit is chosen for; the build's own unless set.
    void SetBuildTrack(BuildTrack track) { _buildTrack = track; }
    // The settings the ad stack was last initialised with.
    const std::optional<MaxAdsSettings>& LastSettings() const { return _lastSettings; }

    // A level started: once ads are enabled and `totalLevelsWon` reaches the config's warm-fill
    // level (6 without a config), the background fill is marked as requested.
    void NotifyLevelStarted(int totalLevelsWon);
    bool IsWarmFillRequested() const { return _isWarmFillRequested; }

    // "restricted", "deny" or "allow"; none for Unavailable and NotDetermined.
    static std::optional<std::string> MapAttChoice(AdTrackingStatus status);

    // The ad config there with ads enabled, the SDK up and a rewarded ad ready; a missing config
    // or SDK goes to the crash reporter.
    bool IsAdAvailable() const;
    // Why no rewarded ad can be shown now; none when one is ready.
    std::optional<std::string> GetRewardedUnavailableReason() const;
    static constexpr const char* NoAdConfigReason = "AdConfig not found";
    static constexpr const char* AdsDisabledReason = "Ads disabled in config";
    static constexpr const char* InitFailedReason = "MAX init failed";
    static constexpr const char* NoAdReadyReason = "No ad loaded yet (no fill)";
    static constexpr const char* StackNotStartedReason = "MAX SDK still initializing";
    static constexpr const char* NoConfigReport = "AdConfigNotFound";
    static constexpr const char* NotInitializedReport = "AdServiceNotInitialized";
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

private:
    bool IsOnline() const;
    // Until the flow settles, the service goes or `seconds` of real time pass.
    engine::Task<void> WaitForSettledAsync(double seconds);
    void StartAdStack();
    void Fail(const std::string& reason);
    void OnInitStateChanged(AdInitState state);
    void MarkConsentResolved();
    const AdServiceConfig* Config() const;
    std::optional<std::vector<std::string>> TestDeviceIds(const AdServiceConfig& config) const;
    engine::Task<ShowAdResult> ShowScriptedAsync(AdRewardSlotId slotId, engine::CancellationToken cancellation);

    bool AreAdsEnabled() const;

    ConfigService* _configService = nullptr;
    IStorageService* _storageService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    IAnalyticsService* _analytics = nullptr;
    AdjustService* _adjustService = nullptr;
    std::unique_ptr<AdAnalyticsReporter> _adAnalytics;
    engine::Connection _funnelReported;
    engine::Connection _revenueReported;
    std::function<bool()> _isReachable;
    std::function<std::optional<std::string>()> _advertisingIdSource;
    std::optional<BuildTrack> _buildTrack;
    std::optional<MaxAdsSettings> _lastSettings;
    AdInitState _fallbackState = AdInitState::NotInitialized;
    std::optional<AdError> _fallbackError;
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
    bool _isConsentFlowBegun = false;
    bool _isWarmFillRequested = false;
};

}  // namespace parlor
