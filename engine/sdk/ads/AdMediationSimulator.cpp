/*
 * Simulates a rewarded-ad SDK on a clock that moves only when Advance is called. Initialize,
 * LoadRewarded and ShowRewarded queue their answers with After; Advance runs those that are due
 * and counts down the open overlay. Events reach subscribers through Deliver, directly or by way
 * of the dispatcher. A load makes a unit ready, a show uses that up and opens the overlay, and
 * TapClose ends it once the countdown has run out.
 */
#include "engine/sdk/ads/AdMediationSimulator.h"

#include <stdexcept>
#include <thread>
#include <utility>

namespace engine {

namespace {
constexpr std::int32_t AdNotReadyCode = -23;
constexpr std::int32_t DisplayFailedCode = -5001;
}  // namespace

AdMediationSimulator& AdMediationSimulator::Instance() {
    static AdMediationSimulator instance;
    return instance;
}

// Assigns over the same object, so references obtained from Instance stay valid.
void AdMediationSimulator::Reset() { *this = AdMediationSimulator(); }

int AdMediationSimulator::Subscribe(Handlers handlers) {
    const int handle = _nextHandle++;
    _subscribers.emplace(handle, std::move(handlers));
    return handle;
}

void AdMediationSimulator::Unsubscribe(int handle) { _subscribers.erase(handle); }

// Call this before the first Initialize: `_initStarted` is left as it is, so a later Initialize
// would return without using the new script.
void AdMediationSimulator::ScriptInit(InitMode mode, double delaySeconds, Configuration configuration) {
    _initMode = mode;
    _initDelay = delaySeconds;
    _configuration = configuration;
    _isInitialized = mode == InitMode::AlreadyDone;
}

// Even a zero delay waits for the next Advance, so no answer arrives inside the call that asked
// for it. Negative delays count as zero.
void AdMediationSimulator::After(double seconds, std::function<void()> action) {
    _pending.push_back(Pending{_now + (seconds > 0 ? seconds : 0.0), std::move(action)});
}

void AdMediationSimulator::Deliver(std::function<void(const Handlers&)> event) {
    // Subscribers are read when the event runs, so one that left meanwhile hears nothing.
    std::function<void()> run = [this, event = std::move(event)] {
        // Handles are copied first because a handler may subscribe or unsubscribe, which would
        // upset a loop over the map itself. One removed by an earlier handler is skipped, and one
        // added now waits for the next event.
        std::vector<int> handles;
        for (const auto& [handle, handlers] : _subscribers) handles.push_back(handle);
        for (int handle : handles) {
            auto it = _subscribers.find(handle);
            if (it != _subscribers.end()) event(it->second);
        }
    };
    if (!_dispatcher) {
        run();
        return;
    }
    if (_fromWorkerThread) {
        // Capturing `run` by reference works because join keeps this frame alive until the
        // dispatcher has returned on the worker.
        std::thread worker([this, &run] { _dispatcher(run); });
        worker.join();
        return;
    }
    _dispatcher(std::move(run));
}

void AdMediationSimulator::Initialize() {
    ++_initializeCalls;
    if (_initStarted || _isInitialized) return;
    _initStarted = true;
    // In a mode that is neither AfterDelay nor AlreadyDone, initialization stays started and is
    // never answered.
    if (_initMode != InitMode::AfterDelay) return;
    After(_initDelay, [this] {
        // Set before the event, so a handler that asks already sees the finished state.
        _isInitialized = true;
        const Configuration configuration = _configuration;
        Deliver([configuration](const Handlers& h) {
            if (h.Initialized) h.Initialized(configuration);
        });
    });
}

AdMediationSimulator::AdInfo AdMediationSimulator::InfoFor(const std::string& adUnitId, const std::string& placement) const {
    return AdInfo{adUnitId, _showScript.NetworkName, _showScript.Revenue, placement, _showScript.RevenuePrecision,
                  "standin-" + adUnitId};
}

void AdMediationSimulator::LoadRewarded(const std::string& adUnitId) {
    ++_loadCalls;
    if (_loadThrows) {
        // Copied out first, since reset destroys the string. The throw happens once, and the next
        // load proceeds normally.
        const std::string message = *_loadThrows;
        _loadThrows.reset();
        throw std::runtime_error(message);
    }
    LoadAnswer answer = _defaultLoadAnswer;
    // Scripted answers are used up in call order, then the default applies. The choice is made
    // now, not when the delay ends.
    if (!_loadAnswers.empty()) {
        answer = _loadAnswers.front();
        _loadAnswers.pop_front();
    }
    After(answer.DelaySeconds, [this, adUnitId, answer] {
        if (answer.Fills) {
            _readyUnits[adUnitId] = true;
            const AdInfo info = InfoFor(adUnitId, {});
            Deliver([adUnitId, info](const Handlers& h) {
                if (h.RewardedLoaded) h.RewardedLoaded(adUnitId, info);
            });
        } else {
            const ErrorInfo error = answer.Error;
            Deliver([adUnitId, error](const Handlers& h) {
                if (h.RewardedLoadFailed) h.RewardedLoadFailed(adUnitId, error);
            });
        }
    });
}

// Being in the map is what counts, not the stored value, which is why ShowRewarded erases the
// entry.
bool AdMediationSimulator::IsRewardedReady(const std::string& adUnitId) const { return _readyUnits.count(adUnitId) > 0; }

void AdMediationSimulator::ShowRewarded(const std::string& adUnitId, const std::string& placement, const std::string&) {
    ++_showCalls;
    if (_showThrows) {
        const std::string message = *_showThrows;
        _showThrows.reset();
        throw std::runtime_error(message);
    }
    const AdInfo info = InfoFor(adUnitId, placement);
    if (!IsRewardedReady(adUnitId) || _overlay) {
        After(0, [this, adUnitId, info] {
            Deliver([adUnitId, info](const Handlers& h) {
                if (h.RewardedDisplayFailed) h.RewardedDisplayFailed(adUnitId, ErrorInfo{AdNotReadyCode, "Ad not ready"}, info);
            });
        });
        return;
    }
    // The loaded ad is spent even when the show then hangs or fails, so another load is needed
    // before the next try.
    _readyUnits.erase(adUnitId);
    const ShowMode mode = _showScript.Mode;
    if (mode == ShowMode::Hang) return;
    if (mode == ShowMode::FailToDisplay) {
        After(0, [this, adUnitId, info] {
            Deliver([adUnitId, info](const Handlers& h) {
                if (h.RewardedDisplayFailed)
                    h.RewardedDisplayFailed(adUnitId, ErrorInfo{DisplayFailedCode, "Ad failed to display"}, info);
            });
        });
        return;
    }
    After(0, [this, adUnitId, placement, info, mode] {
        _overlay = Overlay{adUnitId, placement, _showScript.CountdownSeconds, false, mode != ShowMode::CloseWithoutReward};
        Deliver([adUnitId, info](const Handlers& h) {
            if (h.RewardedDisplayed) h.RewardedDisplayed(adUnitId, info);
        });
        Deliver([adUnitId, info](const Handlers& h) {
            if (h.RewardedRevenuePaid) h.RewardedRevenuePaid(adUnitId, info);
        });
        // Lets a countdown of zero finish at once, without waiting for another call to Advance.
        Advance(0);
    });
}

// Delivered immediately, without the queue; `adUnitId` overrides whatever unit `info` names.
void AdMediationSimulator::PayRevenue(const std::string& adUnitId, AdInfo info) {
    info.AdUnitId = adUnitId;
    Deliver([adUnitId, info](const Handlers& h) {
        if (h.RewardedRevenuePaid) h.RewardedRevenuePaid(adUnitId, info);
    });
}

void AdMediationSimulator::Advance(double seconds) {
    _now += seconds > 0 ? seconds : 0.0;
    // Answers due by now run in the order they were scheduled, also those they schedule.
    for (bool fired = true; fired;) {
        fired = false;
        // The scan restarts after each action because an action may add to `_pending` and
        // invalidate the iterator. Order is that of scheduling, not of due time: with delays of 3
        // then 1, Advance(3) runs the 3 first.
        for (auto it = _pending.begin(); it != _pending.end(); ++it) {
            if (it->DueAt > _now) continue;
            std::function<void()> action = std::move(it->Action);
            _pending.erase(it);
            action();
            fired = true;
            break;
        }
    }
    if (!_overlay || _overlay->IsCloseButtonShown) return;
    // An overlay opened by the loop above is charged for this call too: a countdown of 3 opened
    // during Advance(1) has 2 left.
    _overlay->SecondsLeft -= seconds > 0 ? seconds : 0.0;
    if (_overlay->SecondsLeft > 0) return;
    _overlay->SecondsLeft = 0;
    // Set before the reward goes out; the check above then stops later calls from granting it
    // twice.
    _overlay->IsCloseButtonShown = true;
    if (_overlay->GrantsReward) {
        const AdInfo info = InfoFor(_overlay->AdUnitId, _overlay->Placement);
        const std::string unit = _overlay->AdUnitId;
        Deliver([unit, info](const Handlers& h) {
            if (h.RewardedReceivedReward) h.RewardedReceivedReward(unit, Reward{"coins", 1}, info);
        });
    }
    // TapClose checks the overlay again, so a reward handler that has already closed it does no
    // harm.
    if (_showScript.ClosesByItself) TapClose();
}

void AdMediationSimulator::TapClose() {
    if (!_overlay || !_overlay->IsCloseButtonShown) return;
    const AdInfo info = InfoFor(_overlay->AdUnitId, _overlay->Placement);
    const std::string unit = _overlay->AdUnitId;
    // The unit and info are copied above because this destroys them. Clearing before the event
    // lets a RewardedHidden handler show another ready ad.
    _overlay.reset();
    // This script stands for an SDK that loses its close callback.
    if (_showScript.Mode == ShowMode::RewardWithoutClose) return;
    Deliver([unit, info](const Handlers& h) {
        if (h.RewardedHidden) h.RewardedHidden(unit, info);
    });
}

}  // namespace engine
