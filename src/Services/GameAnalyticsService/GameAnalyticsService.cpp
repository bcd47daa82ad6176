#include "Services/GameAnalyticsService/GameAnalyticsService.h"

#include <string>

#include "Utilities/Logging/ELog.h"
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
    if (_queueFile)
        _received = std::make_unique<engine::SqliteQueue>(*_queueFile, ReceivedTable, ReceivedCapacity, GameAnalyticsStoreProblem);
    else
        _received = std::make_unique<engine::SqliteQueue>(ReceivedTable, ReceivedCapacity);
}

void GameAnalyticsService::UpdateService(float) { Drain(); }

void GameAnalyticsService::Drain() {
    if (!_received) return;
    for (auto batch = _sdk.Outbox().Peek(BatchSize); !batch.empty(); batch = _sdk.Outbox().Peek(BatchSize)) {
        std::vector<std::int64_t> ids;
        for (const auto& row : batch) ids.push_back(row.Id);
        _received->Append(batch);
        _sdk.Outbox().Remove(ids);
    }
}

std::vector<engine::QueuedRow> GameAnalyticsService::Received() const {
    return _received ? _received->Peek(ReceivedCapacity) : std::vector<engine::QueuedRow>{};
}

}  // namespace parlor
