/*
 * Moves rows from an SDK outbox into a second queue that stands for the receiving server. Open
 * creates that queue and must come before draining has any effect; Tick then calls Drain at
 * intervals, and Received reads the result.
 */
#include "Utilities/LocalSdkBackend.h"

#include <cstdint>
#include <utility>

#include "Schemas/Runtime/TimeStamp.h"
#include "engine/storage/SqliteQueue.h"

namespace parlor {

LocalSdkBackend::LocalSdkBackend(std::string receivedTable, std::size_t capacity) : _table(std::move(receivedTable)), _capacity(capacity) {}

// Defined here because the header only declares SqliteQueue, and unique_ptr needs the full type to
// delete it.
LocalSdkBackend::~LocalSdkBackend() = default;

void LocalSdkBackend::Open(const std::optional<std::filesystem::path>& file, engine::StorageErrorReporter onError) {
    _received = OpenQueue(file, _table, _capacity, std::move(onError));
}

std::unique_ptr<engine::SqliteQueue> LocalSdkBackend::OpenQueue(const std::optional<std::filesystem::path>& file, const std::string& table,
                                                               std::size_t capacity, engine::StorageErrorReporter onError) {
    if (file) return std::make_unique<engine::SqliteQueue>(*file, table, capacity, std::move(onError));
    return std::make_unique<engine::SqliteQueue>(table, capacity);
}

void LocalSdkBackend::Tick(engine::SqliteQueue& outbox, float dt) {
    _sinceDrain += dt;
    if (_sinceDrain < DrainIntervalSec) return;
    // Starts again from zero, so one very long frame causes a single drain, not several.
    _sinceDrain = 0.0;
    Drain(outbox);
}

void LocalSdkBackend::Drain(engine::SqliteQueue& outbox) {
    if (!_received) return;
    for (auto batch = outbox.Peek(BatchSize); !batch.empty(); batch = outbox.Peek(BatchSize)) {
        std::vector<std::int64_t> ids;
        ids.reserve(batch.size());
        for (const auto& row : batch) ids.push_back(row.Id);
        // Recording before removing is what turns an interruption into a duplicate instead of a
        // loss.
        _received->Append(batch);
        // If nothing was removed, Peek would return the same rows again and the loop would not
        // end.
        if (outbox.Remove(ids) == 0) break;
    }
}

std::vector<engine::QueuedRow> LocalSdkBackend::Received() const {
    return _received ? _received->Peek(_capacity) : std::vector<engine::QueuedRow>{};
}

std::string LocalSdkBackend::RowStamp(std::chrono::system_clock::time_point time) {
    return schemas::TimeStamp(std::chrono::floor<schemas::TimeStamp::Ticks>(time)).ToIsoUtc();
}

}  // namespace parlor
