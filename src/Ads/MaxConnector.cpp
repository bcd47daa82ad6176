/*
 * Forwards ad calls to the mediation SDK and re-emits its callbacks as the connector's own
 * signals. InitializeSdk installs a main-thread dispatcher, subscribes one set of handlers and
 * then starts the SDK; from there the callbacks are mapped to AdInfo or AdError records and
 * emitted until Dispose removes the subscription. Listeners of OnInitialized have to be connected
 * before InitializeSdk, because the signal can fire inside that call.
 */
#include "Ads/MaxConnector.h"

#include "Utilities/MainThreadHelper.h"
#include "engine/sdk/ads/AdMediationSimulator.h"

namespace parlor {

namespace {
using Sdk = engine::AdMediationSimulator;

AdInfo Map(const Sdk::AdInfo& info) {
    return AdInfo{info.AdUnitId, info.NetworkName, info.Revenue, info.Placement, info.RevenuePrecision, info.NetworkPlacement};
}
AdError Map(const Sdk::ErrorInfo& error) { return AdError{error.Code, error.Message}; }
}  // namespace

// Our builds run as a desktop stand-in of the phone, which has no tracking prompt.
MaxConnector::MaxConnector() : MaxConnector(Sdk::Instance(), false) {}

MaxConnector::MaxConnector(engine::AdMediationSimulator& sdk, bool platformHasTrackingPrompt)
    : _sdk(sdk), _platformHasTrackingPrompt(platformHasTrackingPrompt) {}

MaxConnector::~MaxConnector() { Dispose(); }

// The subscribed handlers capture `this`, so they must be removed before the connector dies. An id
// of 0 means nothing is subscribed, which makes a repeated call, such as the destructor's after an
// explicit Dispose, do nothing.
void MaxConnector::Dispose() {
    if (_subscription) _sdk.Unsubscribe(_subscription);
    _subscription = 0;
}

void MaxConnector::SetVerboseLogging(bool enabled) { _sdk.SetVerboseLogging(enabled); }

void MaxConnector::SetUserId(const std::string& userId) {
    if (!userId.empty()) _sdk.SetUserId(userId);
}

// An unset value makes no SDK call, while an explicit false is passed on: HasUserConsent = false
// calls SetHasUserConsent(false).
void MaxConnector::ApplyConsent(const MaxAdsSettings& settings) {
    if (settings.HasUserConsent) _sdk.SetHasUserConsent(*settings.HasUserConsent);
    if (settings.DoNotSell) _sdk.SetDoNotSell(*settings.DoNotSell);
}

void MaxConnector::SetTestDeviceAdvertisingIds(const std::optional<std::vector<std::string>>& advertisingIds) {
    if (advertisingIds && !advertisingIds->empty()) _sdk.SetTestDeviceAdvertisingIds(*advertisingIds);
}

void MaxConnector::MarkInitialized(bool isTestMode, int trackingStatus) {
    // The state is written before the emit, so a listener of OnInitialized already reads the final
    // values. With a tracking prompt, a status of 2 is cast to the enum as it is and 5 becomes
    // Unavailable; without a prompt both become Unavailable.
    _isInitialized = true;
    _isTestModeEnabled = isTestMode;
    // Where the platform asks for tracking consent the SDK's answer counts: reading Unavailable
    // there would count a player who denied tracking as authorised.
    _appTrackingStatus = _platformHasTrackingPrompt && trackingStatus >= 0 && trackingStatus <= 4
                             ? static_cast<AdTrackingStatus>(trackingStatus)
                             : AdTrackingStatus::Unavailable;
    _onInitialized.Emit();
}

void MaxConnector::InitializeSdk() {
    if (_initInvoked) return;
    _initInvoked = true;
    // The lambda captures nothing, so it stays valid if the SDK keeps it after this connector is
    // gone.
    _sdk.SetDispatcher([](std::function<void()> action) { MainThreadHelper::QueueOnMainThread(std::move(action)); });
    Sdk::Handlers handlers;
    handlers.Initialized = [this](const Sdk::Configuration& c) { MarkInitialized(c.IsTestModeEnabled, c.AppTrackingStatus); };
    handlers.RewardedLoaded = [this](const std::string& unit, const Sdk::AdInfo& info) { _onLoaded.Emit(unit, Map(info)); };
    handlers.RewardedLoadFailed = [this](const std::string& unit, const Sdk::ErrorInfo& e) { _onLoadFailed.Emit(unit, Map(e)); };
    handlers.RewardedDisplayed = [this](const std::string& unit, const Sdk::AdInfo& info) { _onDisplayed.Emit(unit, Map(info)); };
    handlers.RewardedDisplayFailed = [this](const std::string& unit, const Sdk::ErrorInfo& e, const Sdk::AdInfo& info) {
        _onDisplayFailed.Emit(unit, Map(e), Map(info));
    };
    handlers.RewardedHidden = [this](const std::string& unit, const Sdk::AdInfo& info) { _onHidden.Emit(unit, Map(info)); };
    handlers.RewardedReceivedReward = [this](const std::string& unit, const Sdk::Reward&, const Sdk::AdInfo& info) {
        _onRewardReceived.Emit(unit, Map(info));
    };
    // The unit is not passed separately, since the mapped record carries the ad unit id.
    handlers.RewardedRevenuePaid = [this](const std::string&, const Sdk::AdInfo& info) { _onRevenuePaid.Emit(Map(info)); };
    // Subscribing comes before Initialize, so an event raised during that call already finds its
    // handler.
    _subscription = _sdk.Subscribe(std::move(handlers));
    if (_sdk.IsInitialized()) {
        // An earlier start of the SDK completed: no initialised event will come.
        const Sdk::Configuration& configuration = _sdk.CurrentConfiguration();
        MarkInitialized(configuration.IsTestModeEnabled, configuration.AppTrackingStatus);
        return;
    }
    _sdk.Initialize();
}

void MaxConnector::LoadRewarded(const std::string& adUnitId) { _sdk.LoadRewarded(adUnitId); }

bool MaxConnector::IsRewardedReady(const std::string& adUnitId) const { return _sdk.IsRewardedReady(adUnitId); }

void MaxConnector::ShowRewarded(const std::string& adUnitId, const std::string& placement, const std::string& customData) {
    _sdk.ShowRewarded(adUnitId, placement, customData);
}

void MaxConnector::ShowMediationDebugger() { _sdk.ShowMediationDebugger(); }

}  // namespace parlor
