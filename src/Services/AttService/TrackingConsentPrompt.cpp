/*
 * Plays a scripted consent prompt: a request stores the listener, Tick counts down frames, and
 * Deliver turns the scripted status into the matching callback.
 */
#include "Services/AttService/TrackingConsentPrompt.h"

#include <thread>

#include "Services/AttService/ITrackingAuthorizationListener.h"

namespace parlor {

void TrackingConsentPrompt::Script(Platform platform, std::optional<AdTrackingStatus> answer, int answerAfterFrames,
                                   bool fromWorkerThread) {
    _platform = platform;
    _answer = answer;
    _answerAfterFrames = answerAfterFrames < 0 ? 0 : answerAfterFrames;
    _fromWorkerThread = fromWorkerThread;
}

void TrackingConsentPrompt::RequestTrackingAuthorization(ITrackingAuthorizationListener& listener) {
    ++_promptsShown;
    _listener = &listener;
    _framesLeft = _answerAfterFrames;
}

void TrackingConsentPrompt::Tick() {
    // With no scripted answer the listener stays set, so the prompt keeps showing.
    if (!_listener || !_answer) return;
    // The test reads the count before lowering it: with 1 the first tick passes and the second
    // answers; with 0 the first tick answers.
    if (_framesLeft-- > 0) return;
    ITrackingAuthorizationListener& listener = *_listener;
    // Cleared before delivery, so a new request made from the callback is kept.
    _listener = nullptr;
    if (!_fromWorkerThread) {
        Deliver(listener, *_answer);
        return;
    }
    std::thread worker([this, &listener] { Deliver(listener, *_answer); });
    // Tick blocks until the callback returns, so the callback must not wait for this thread.
    worker.join();
}

void TrackingConsentPrompt::Deliver(ITrackingAuthorizationListener& listener, AdTrackingStatus answer) const {
    switch (answer) {
        case AdTrackingStatus::Restricted: listener.GameAnalyticsATTListenerRestricted(); break;
        case AdTrackingStatus::Denied: listener.GameAnalyticsATTListenerDenied(); break;
        case AdTrackingStatus::Authorized: listener.GameAnalyticsATTListenerAuthorized(); break;
        default: listener.GameAnalyticsATTListenerNotDetermined(); break;
    }
}

}  // namespace parlor
