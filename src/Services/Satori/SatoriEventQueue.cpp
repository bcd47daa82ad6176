/*
 * Keeps waiting events as rows of a SqliteQueue, with SatoriEventRow translating in both
 * directions. Each append passes the ids in flight along, so that making room spares the batch
 * being sent. A peek leaves readable rows stored; Remove or Discard takes them out later by id.
 */
#include "Services/Satori/SatoriEventQueue.h"

#include "Services/Satori/SatoriEventRow.h"
#include "engine/storage/SqliteQueue.h"

namespace parlor {

SatoriEventQueue::SatoriEventQueue(std::unique_ptr<engine::SqliteQueue> store) : _store(std::move(store)) {}

// Defined here because the header only forward-declares SqliteQueue, and unique_ptr needs the full
// type to delete it.
SatoriEventQueue::~SatoriEventQueue() = default;

std::size_t SatoriEventQueue::Enqueue(const CachedSatoriEvent& event) {
    const auto result = _store->Append({SatoriEventRow::Encode(event)}, _inFlight);
    _evictedThisRun += result.Evicted;
    return result.Evicted;
}

std::vector<SatoriEventQueue::Entry> SatoriEventQueue::PeekBatch(std::size_t count) {
    // Peeks again after each clean-up so the batch fills up: with a count of 2 and row 1
    // unreadable, the first pass drops row 1 and the second returns rows 2 and 3.
    for (;;) {
        std::vector<Entry> batch;
        std::vector<std::int64_t> unreadable;
        for (const engine::QueuedRow& row : _store->Peek(count)) {
            if (auto event = SatoriEventRow::Decode(row))
                batch.push_back({row.Id, std::move(*event)});
            else
                unreadable.push_back(row.Id);
        }
        if (unreadable.empty()) return batch;
        // Dropped rather than sent or kept: a row that cannot be read would block the queue.
        _store->Remove(unreadable, UndecodableCounter);
    }
}

std::size_t SatoriEventQueue::Remove(const std::vector<std::int64_t>& ids) { return _store->Remove(ids); }

std::size_t SatoriEventQueue::Discard(const std::vector<std::int64_t>& ids) { return _store->Remove(ids, RejectedCounter); }

std::size_t SatoriEventQueue::Count() const { return _store->Count(); }

void SatoriEventQueue::Persist() { _store->Checkpoint(); }

std::size_t SatoriEventQueue::TrimmedAtLoad() const { return _store->TrimmedAtOpen(); }

}  // namespace parlor
