/*
 * Keeps the SDK behind the IMaxConnector interface, so callers work with ad records, signals and a
 * few state flags. InitializeSdk subscribes to the SDK, whose callbacks set the flags and feed the
 * private signals that the accessors expose by reference. Dispose, which the destructor also
 * calls, ends the subscription, while the flags keep their last values.
 */
#pragma once

#include "Ads/IMaxConnector.h"

namespace engine {
// A declaration is enough here, because the class holds just a reference to it.
class AdMediationSimulator;
}

namespace parlor {

// Drives the mediation SDK (our in-process stand-in) and turns its events into the ad records.
class MaxConnector final : public IMaxConnector {
public:
    // The process-wide SDK; the tracking prompt exists only on iOS.
    MaxConnector();
    // `platformHasTrackingPrompt`: whether the SDK's tracking status is meaningful here.
    MaxConnector(engine::AdMediationSimulator& sdk, bool platformHasTrackingPrompt);
    ~MaxConnector() override;
    // The SDK handlers hold this object's address, so a copy would share a subscription that calls
    // back only into the original.
    MaxConnector(const MaxConnector&) = delete;
    MaxConnector& operator=(const MaxConnector&) = delete;

    void SetVerboseLogging(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void ApplyConsent(const MaxAdsSettings& settings) override;
    void SetTestDeviceAdvertisingIds(const std::optional<std::vector<std::string>>& advertisingIds) override;
    // Once per connector; a second call does nothing.
    void InitializeSdk() override;
    bool IsInitialized() const override { return _isInitialized; }
    bool IsTestModeEnabled() const override { return _isTestModeEnabled; }
    AdTrackingStatus AppTrackingStatus() const override { return _appTrackingStatus; }
    void LoadRewarded(const std::string& adUnitId) override;
    bool IsRewardedReady(const std::string& adUnitId) const override;
    void ShowRewarded(const std::string& adUnitId, const std::string& placement, const std::string& customData) override;
    void ShowMediationDebugger() override;
    void Dispose() override;

    engine::Signal<>& OnInitialized() override { return _onInitialized; }
    engine::Signal<const std::string&, const AdInfo&>& OnRewardedLoaded() override { return _onLoaded; }
    engine::Signal<const std::string&, const AdError&>& OnRewardedLoadFailed() override { return _onLoadFailed; }
    engine::Signal<const std::string&, const AdInfo&>& OnRewardedDisplayed() override { return _onDisplayed; }
    engine::Signal<const std::string&, const AdError&, const AdInfo&>& OnRewardedDisplayFailed() override {
        return _onDisplayFailed;
    }
    engine::Signal<const std::string&, const AdInfo&>& OnRewardedHidden() override { return _onHidden; }
    engine::Signal<const std::string&, const AdInfo&>& OnRewardedRewardReceived() override { return _onRewardReceived; }
    engine::Signal<const AdInfo&>& OnRewardedRevenuePaid() override { return _onRevenuePaid; }

private:
    void MarkInitialized(bool isTestMode, int trackingStatus);

    // Not owned; it must outlive the connector, whose destructor may still call Unsubscribe on it.
    engine::AdMediationSimulator& _sdk;
    bool _platformHasTrackingPrompt = false;
    bool _isInitialized = false;
    bool _isTestModeEnabled = false;
    // NotDetermined until the SDK reports its start; after that it is Unavailable where there is
    // no prompt.
    AdTrackingStatus _appTrackingStatus = AdTrackingStatus::NotDetermined;
    // Not reset by Dispose, so a connector that has started once does not subscribe again.
    bool _initInvoked = false;
    // 0 while nothing is subscribed.
    int _subscription = 0;

    engine::Signal<> _onInitialized;
    // The records are references to temporaries made in the SDK handlers, so a listener that keeps
    // one must copy it.
    engine::Signal<const std::string&, const AdInfo&> _onLoaded;
    engine::Signal<const std::string&, const AdError&> _onLoadFailed;
    engine::Signal<const std::string&, const AdInfo&> _onDisplayed;
    engine::Signal<const std::string&, const AdError&, const AdInfo&> _onDisplayFailed;
    engine::Signal<const std::string&, const AdInfo&> _onHidden;
    engine::Signal<const std::string&, const AdInfo&> _onRewardReceived;
    engine::Signal<const AdInfo&> _onRevenuePaid;
};

}  // namespace parlor
