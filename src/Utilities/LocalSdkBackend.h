#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/StorageError.h"

namespace engine {
class SqliteQueue;
struct QueuedRow;
}

namespace parlor {

// The local back end of an in-process SDK stand-in: it takes what waits in the SDK's outbox,
// batch after batch, records it as received (in a table of its own beside the outbox) and only
// then removes it, so an event killed in between is received twice rather than lost. It drains
// on a timer rather than every frame, and whenever its owner asks (the background, the quit).
class LocalSdkBackend {
public:
    static constexpr double DrainIntervalSec = 2.0;
    static constexpr std::size_t BatchSize = 50;

    LocalSdkBackend(std::string receivedTable, std::size_t capacity);
    ~LocalSdkBackend();

    // In the queues file, or in memory without one.
    void Open(const std::optional<std::filesystem::path>& file, engine::StorageErrorReporter onError = {});
    // Counts the frame's time; drains once the interval has passed.
    void Tick(engine::SqliteQueue& outbox, float dt);
    // Takes everything waiting now; nothing before Open.
    void Drain(engine::SqliteQueue& outbox);
    // What arrived, oldest first (bounded: the oldest go first).
    std::vector<engine::QueuedRow> Received() const;
    // A queue in the file, or in memory without one.
    static std::unique_ptr<engine::SqliteQueue> OpenQueue(const std::optional<std::filesystem::path>& file, const std::string& table,
                                                          std::size_t capacity, engine::StorageErrorReporter onError = {});
    // The stand-ins stamp each row with the device's UTC time, as ISO 8601 text.
    static std::string RowStamp(std::chrono::system_clock::time_point time = std::chrono::system_clock::now());

private:
    std::string _table;
    std::size_t _capacity;
    std::unique_ptr<engine::SqliteQueue> _received;
    double _sinceDrain = 0.0;
};

}  // namespace parlor
