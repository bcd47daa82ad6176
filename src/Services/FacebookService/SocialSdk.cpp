/*
 * Requests are only stored when made; Tick answers them, app links first and then a due start. A
 * link fetched from inside the start callback therefore waits for the next Tick.
 */
#include "Services/FacebookService/SocialSdk.h"

namespace parlor {

void SocialSdk::ScriptInit(InitAnswer answer, int afterFrames) {
    _answer = answer;
    _afterFrames = afterFrames < 1 ? 1 : afterFrames;
}

void SocialSdk::Init(InitCallback onInit, HideCallback onHide) {
    ++_initCalls;
    _onHide = std::move(onHide);
    _pendingInit = std::move(onInit);
    _framesLeft = _afterFrames;
}

void SocialSdk::LogAppEvent(std::string name, std::optional<float> value, std::map<std::string, std::string> parameters) {
    _events.push_back(AppEvent{std::move(name), value, std::move(parameters)});
}

void SocialSdk::FetchDeferredAppLink(AppLinkCallback callback) {
    ++_appLinkFetches;
    _appLinkRequests.push_back(std::move(callback));
}

void SocialSdk::CoverGame(bool covered) {
    if (_onHide) _onHide(!covered);
}

void SocialSdk::Tick() {
    if (!_appLinkRequests.empty()) {
        // Moved out first, so a callback may queue another fetch without disturbing this loop.
        auto requests = std::move(_appLinkRequests);
        _appLinkRequests.clear();
        for (auto& request : requests) request(_appLink);
    }
    // The countdown runs only while a start is pending: with 3 frames, the third Tick answers.
    if (!_pendingInit || _answer == InitAnswer::Never || --_framesLeft > 0) return;
    InitCallback callback = std::move(*_pendingInit);
    _pendingInit.reset();
    // Set before the callback, which reads it to tell success from failure.
    _isInitialized = _answer == InitAnswer::Initialized;
    callback();
}

}  // namespace parlor
