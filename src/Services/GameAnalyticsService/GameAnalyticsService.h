#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/GameAnalyticsService/GameAnalyticsSdk.h"

namespace engine {
class SqliteQueue;
struct QueuedRow;
}

namespace parlor {

// Holds the game-analytics SDK and its local back end: each frame the back end takes a batch
// from the SDK's outbox, records it as received (beside the outbox in the queues file) and only
// then removes it, so an event killed in between is received twice rather than lost.
class GameAnalyticsService final : public VTService<> {
public:
    static constexpr const char* ReceivedTable = "game_analytics_backend_received";
    static constexpr std::size_t ReceivedCapacity = 20000;
    static constexpr std::size_t BatchSize = 50;

    GameAnalyticsService();
    ~GameAnalyticsService() override;

    // Before Init; none (the default): in memory.
    void SetQueueFile(std::optional<std::filesystem::path> file) { _queueFile = std::move(file); }
    void Init(ContextBase& context) override;
    void Activate() override {}
    void UpdateService(float dt) override;

    GameAnalyticsSdk& Sdk() { return _sdk; }
    // Takes what waits in the outbox now, batch after batch.
    void Drain();
    // What the back end received, oldest first (bounded; the oldest go first).
    std::vector<engine::QueuedRow> Received() const;

private:
    GameAnalyticsSdk _sdk;
    std::optional<std::filesystem::path> _queueFile;
    std::unique_ptr<engine::SqliteQueue> _received;
};

}  // namespace parlor
