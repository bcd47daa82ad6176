#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/storage/StorageError.h"

namespace engine {
class SqliteQueue;
}

namespace parlor {

// In-process stand-in for the game-analytics SDK: every event it is given waits in its outbox,
// a bounded queue of its own in the queues file (in memory without one), until its back end
// takes it. A full outbox drops its oldest event, counted as evicted.
class GameAnalyticsSdk {
public:
    static constexpr const char* OutboxTable = "game_analytics_events";
    static constexpr std::size_t OutboxCapacity = 5000;
    // Row names of the three kinds of event.
    static constexpr const char* DesignKind = "design";
    static constexpr const char* ResourceKind = "resource";
    static constexpr const char* ProgressionKind = "progression";

    enum class ResourceFlow { Source, Sink };
    enum class ProgressionStatus { Start, Complete, Fail };

    GameAnalyticsSdk();
    ~GameAnalyticsSdk();

    // Before Initialize; none: in memory.
    void OpenOutbox(std::optional<std::filesystem::path> file, engine::StorageErrorReporter onError = {});
    // Taken only before Initialize, as the SDK does; later calls are ignored.
    void SetCustomId(std::string userId) {
        if (!_isInitialized) _customId = std::move(userId);
    }
    void Initialize() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }
    const std::string& CustomId() const { return _customId; }
    // The user id the SDK reports: the custom one.
    const std::string& UserId() const { return _customId; }

    void AddDesignEvent(const std::string& eventId, float value, const nlohmann::json& fields);
    void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId, const nlohmann::json& fields);
    void AddProgressionEvent(ProgressionStatus status, const std::string& progression01, const std::string& progression02,
                             const std::string& progression03, int score, const nlohmann::json& fields);

    engine::SqliteQueue& Outbox() { return *_outbox; }

private:
    void Append(const char* kind, const nlohmann::json& event);

    std::unique_ptr<engine::SqliteQueue> _outbox;
    std::string _customId;
    bool _isInitialized = false;
};

}  // namespace parlor
