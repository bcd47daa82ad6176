#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// In-process stand-in for the ad mediation SDK: initialisation, rewarded loads and shows, and
// revenue callbacks, scripted by tests and by the development build. Like the SDK it answers
// later, through events; once told to, it hands every event to the main-thread dispatcher (from a
// worker thread when asked to, as the SDK may). Its clock moves only through Advance.
class AdMediationSimulator {
public:
    struct AdInfo {
        std::string AdUnitId;
        std::string NetworkName;
        double Revenue = 0.0;
        std::string Placement;
        std::string RevenuePrecision;
        std::string NetworkPlacement;
    };
    struct ErrorInfo {
        std::int32_t Code = 0;
        std::string Message;
    };
    struct Configuration {
        bool IsTestModeEnabled = false;
        // The platform's tracking-consent answer, 0..4 as the consent prompt reports it.
        std::int32_t AppTrackingStatus = 0;
    };
    struct Reward {
        std::string Label;
        std::int32_t Amount = 0;
    };

    enum class InitMode { AfterDelay, Never, AlreadyDone };
    enum class ShowMode { DisplayRewardClose, FailToDisplay, CloseWithoutReward, RewardWithoutClose, Hang };

    struct LoadAnswer {
        bool Fills = true;
        ErrorInfo Error{204, "No Fill"};
        double DelaySeconds = 0.0;
    };
    struct ShowScript {
        ShowMode Mode = ShowMode::DisplayRewardClose;
        // Seconds the overlay counts down before its close button appears.
        double CountdownSeconds = 5.0;
        // The close follows the countdown by itself instead of waiting for a tap on the button.
        bool ClosesByItself = false;
        double Revenue = 0.01;
        std::string NetworkName = "StandInNetwork";
        std::string RevenuePrecision = "exact";
    };

    // What the full-screen stand-in ad shows while it is up.
    struct Overlay {
        std::string AdUnitId;
        std::string Placement;
        double SecondsLeft = 0.0;
        bool IsCloseButtonShown = false;
        // Whether watching to the end earns the reward.
        bool GrantsReward = true;
    };

    using Dispatcher = std::function<void(std::function<void()>)>;

    struct Handlers {
        std::function<void(const Configuration&)> Initialized;
        std::function<void(const std::string&, const AdInfo&)> RewardedLoaded;
        std::function<void(const std::string&, const ErrorInfo&)> RewardedLoadFailed;
        std::function<void(const std::string&, const AdInfo&)> RewardedDisplayed;
        std::function<void(const std::string&, const ErrorInfo&, const AdInfo&)> RewardedDisplayFailed;
        std::function<void(const std::string&, const AdInfo&)> RewardedHidden;
        std::function<void(const std::string&, const Reward&, const AdInfo&)> RewardedReceivedReward;
        std::function<void(const std::string&, const AdInfo&)> RewardedRevenuePaid;
    };

    // The process-wide SDK, as the game reaches it.
    static AdMediationSimulator& Instance();

    // --- SDK operations
    void SetVerboseLogging(bool enabled) { _verboseLogging = enabled; }
    void SetUserId(const std::string& userId) { _userId = userId; }
    void SetHasUserConsent(bool hasConsent) { _hasUserConsent = hasConsent; }
    void SetDoNotSell(bool doNotSell) { _doNotSell = doNotSell; }
    void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) { _testDeviceIds = ids; }
    void SetDispatcher(Dispatcher dispatcher) { _dispatcher = std::move(dispatcher); }
    // Returns a handle for Unsubscribe.
    int Subscribe(Handlers handlers);
    void Unsubscribe(int handle);
    bool IsInitialized() const { return _isInitialized; }
    // The configuration the SDK reports once initialised.
    const Configuration& CurrentConfiguration() const { return _configuration; }
    void Initialize();
    void LoadRewarded(const std::string& adUnitId);
    bool IsRewardedReady(const std::string& adUnitId) const;
    void ShowRewarded(const std::string& adUnitId, const std::string& placement, const std::string& customData);
    void ShowMediationDebugger() { ++_debuggerOpenings; }

    // --- Scripting
    void ScriptInit(InitMode mode, double delaySeconds, Configuration configuration);
    void ScriptInit(InitMode mode, double delaySeconds = 0.0) { ScriptInit(mode, delaySeconds, Configuration()); }
    // Answers of the next loads, in order; once they run out every load gets the default answer.
    void QueueLoadAnswer(LoadAnswer answer) { _loadAnswers.push_back(answer); }
    // The answer of a load with none queued: a fill at once unless set.
    void SetDefaultLoadAnswer(LoadAnswer answer) { _defaultLoadAnswer = answer; }
    void SetShowScript(ShowScript script) { _showScript = std::move(script); }
    // Makes a loaded ad available without a load request (the SDK cached one).
    void HoldLoadedAd(const std::string& adUnitId) { _readyUnits[adUnitId] = true; }
    // The loaded ad expires: the SDK no longer reports it ready.
    void ExpireAd(const std::string& adUnitId) { _readyUnits.erase(adUnitId); }
    // Hands events to the dispatcher from a worker thread, as the real SDK may.
    void SetDeliversFromWorkerThread(bool fromWorker) { _fromWorkerThread = fromWorker; }
    // The next load or show call throws, as a broken SDK bridge might.
    void ThrowOnNextLoad(std::string message) { _loadThrows = std::move(message); }
    void ThrowOnNextShow(std::string message) { _showThrows = std::move(message); }
    // A revenue payment for the unit, outside any show.
    void PayRevenue(const std::string& adUnitId, AdInfo info);

    // Moves the simulator's clock: due answers fire, the overlay counts down.
    void Advance(double seconds);
    // The player taps the overlay's close button; nothing before it is shown.
    void TapClose();
    const std::optional<Overlay>& CurrentOverlay() const { return _overlay; }

    // --- What the game sent
    bool VerboseLogging() const { return _verboseLogging; }
    const std::optional<std::string>& UserId() const { return _userId; }
    const std::optional<bool>& HasUserConsent() const { return _hasUserConsent; }
    const std::optional<bool>& DoNotSell() const { return _doNotSell; }
    const std::optional<std::vector<std::string>>& TestDeviceAdvertisingIds() const { return _testDeviceIds; }
    int InitializeCalls() const { return _initializeCalls; }
    int LoadCalls() const { return _loadCalls; }
    int ShowCalls() const { return _showCalls; }
    int DebuggerOpenings() const { return _debuggerOpenings; }
    size_t SubscriberCount() const { return _subscribers.size(); }

    // A fresh SDK for the next test.
    void Reset();

private:
    struct Pending {
        double DueAt = 0.0;
        std::function<void()> Action;
    };

    void After(double seconds, std::function<void()> action);
    void Deliver(std::function<void(const Handlers&)> event);
    AdInfo InfoFor(const std::string& adUnitId, const std::string& placement) const;

    double _now = 0.0;
    std::deque<Pending> _pending;
    std::map<int, Handlers> _subscribers;
    int _nextHandle = 1;
    Dispatcher _dispatcher;
    bool _fromWorkerThread = false;

    InitMode _initMode = InitMode::AfterDelay;
    LoadAnswer _defaultLoadAnswer;
    double _initDelay = 0.0;
    Configuration _configuration;
    bool _isInitialized = false;
    bool _initStarted = false;
    std::deque<LoadAnswer> _loadAnswers;
    std::map<std::string, bool> _readyUnits;
    ShowScript _showScript;
    std::optional<Overlay> _overlay;
    std::optional<std::string> _loadThrows;
    std::optional<std::string> _showThrows;

    bool _verboseLogging = false;
    std::optional<std::string> _userId;
    std::optional<bool> _hasUserConsent;
    std::optional<bool> _doNotSell;
    std::optional<std::vector<std::string>> _testDeviceIds;
    int _initializeCalls = 0;
    int _loadCalls = 0;
    int _showCalls = 0;
    int _debuggerOpenings = 0;
};

}  // namespace engine
