#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/GameAnalyticsService/GameAnalyticsSdk.h"
#include "Utilities/LocalSdkBackend.h"
#include "engine/core/Signal.h"

namespace engine {
struct QueuedRow;
}

namespace parlor {

// Holds the game-analytics SDK and its local back end, which takes the SDK's outbox every few
// seconds, going to the background and at the quit, into its received table beside the outbox.
class GameAnalyticsService final : public VTService<> {
public:
    static constexpr const char* ReceivedTable = "game_analytics_backend_received";
    static constexpr std::size_t ReceivedCapacity = 20000;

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
    LocalSdkBackend _backend{ReceivedTable, ReceivedCapacity};
    engine::Connection _pauseConnection;
    engine::Connection _quitConnection;
};

}  // namespace parlor
