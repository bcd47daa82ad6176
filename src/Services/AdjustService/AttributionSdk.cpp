/*
 * Simulates the attribution SDK frame by frame: Start stores the config, the getters queue their
 * questions, and Tick answers both them and the install data. Nothing is answered before Start.
 */
#include "Services/AdjustService/AttributionSdk.h"

#include <thread>

namespace parlor {

void AttributionSdk::Start(Config config) {
    if (_config) return;
    _config = std::move(config);
    _framesSinceStart = 0;
}

void AttributionSdk::GetAdid(std::function<void(const std::string&)> callback) {
    // The id is read when the query is answered, so a SetAdid made in between still counts.
    _idQueries.push_back([this, callback = std::move(callback)] { callback(_adid); });
}

void AttributionSdk::GetGoogleAdId(std::function<void(const std::string&)> callback) {
    _idQueries.push_back([this, callback = std::move(callback)] { callback(_fixture.GoogleAdId.value_or("")); });
}

void AttributionSdk::Answer(const std::function<void()>& action) const {
    if (!_fixture.FromWorkerThread) {
        action();
        return;
    }
    std::thread worker(action);
    // Joining keeps the caller's captured references valid until the action has ended.
    worker.join();
}

void AttributionSdk::Tick() {
    if (!_config) return;
    ++_framesSinceStart;
    if (_answersIds && !_idQueries.empty()) {
        // The queue is emptied before the answers run, so a callback that asks again is answered
        // on a later tick.
        auto queries = std::move(_idQueries);
        _idQueries.clear();
        for (auto& query : queries) Answer(query);
    }
    // With DelayFrames 2 the first tick counts 1 and returns, and the second answers; 0 answers on
    // the first.
    if (_installAnswered || _framesSinceStart < _fixture.DelayFrames) return;
    _installAnswered = true;
    const Config& config = *_config;
    if (_fixture.DeferredDeepLink && config.DeferredDeepLinkDelegate)
        Answer([&] { config.DeferredDeepLinkDelegate(_fixture.DeferredDeepLink); });
    if (_fixture.Attribution && config.AttributionChangedDelegate)
        Answer([&] { config.AttributionChangedDelegate(*_fixture.Attribution); });
}

void AttributionSdk::TrackEvent(AttributionEvent event) {
    if (event.Token.empty()) return;
    _trackedEvents.push_back(std::move(event));
}

void AttributionSdk::TrackAdRevenue(AttributionAdRevenue revenue) { _trackedAdRevenues.push_back(std::move(revenue)); }

}  // namespace parlor
