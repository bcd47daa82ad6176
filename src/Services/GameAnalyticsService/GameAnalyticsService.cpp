/*
 * Moves game-analytics events from the SDK's outbox to the local back end. Init opens both with
 * the same queue file and error reporter, then subscribes to pause and quit. UpdateService passes
 * the frame time to the back end, while Drain takes what waits at once.
 */
#include "Services/GameAnalyticsService/GameAnalyticsService.h"

#include <string>

#include "Utilities/Logging/ELog.h"
#include "engine/core/Application.h"
#include "engine/storage/SqliteQueue.h"

namespace parlor {

namespace {

void GameAnalyticsStoreProblem(const std::string& code, const std::string& reason) {
    ELog::LogError("[GameAnalytics] " + code + ": " + reason);
}

}  // namespace

GameAnalyticsService::GameAnalyticsService() = default;

GameAnalyticsService::~GameAnalyticsService() = default;

void GameAnalyticsService::Init(ContextBase&) {
    _sdk.OpenOutbox(_queueFile, GameAnalyticsStoreProblem);
    _backend.Open(_queueFile, GameAnalyticsStoreProblem);
    _pauseConnection = engine::Application::PauseChanged().Connect([this](bool paused) {
        if (paused) Drain();
    });
    _quitConnection = engine::Application::Quitting().Connect([this] { Drain(); });
}

void GameAnalyticsService::UpdateService(float dt) { _backend.Tick(_sdk.Outbox(), dt); }

// The outbox is asked for at each call, because OpenOutbox replaces the queue behind it.
void GameAnalyticsService::Drain() { _backend.Drain(_sdk.Outbox()); }

std::vector<engine::QueuedRow> GameAnalyticsService::Received() const { return _backend.Received(); }

}  // namespace parlor
