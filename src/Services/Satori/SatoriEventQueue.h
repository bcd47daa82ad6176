#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "Services/Satori/CachedSatoriEvent.h"

namespace engine {
class SqliteQueue;
}

namespace parlor {

// The live-ops analytics events waiting to be sent, oldest first, in a persisted queue: an
// event is stored before Enqueue returns, and a sent batch leaves by its ids. A full queue drops
// its oldest event that is not in flight.
class SatoriEventQueue {
public:
    static constexpr const char* TableName = "satori_events";
    // Counters kept beside the queue's own ("evicted", "trimmed").
    static constexpr const char* RejectedCounter = "rejected";
    static constexpr const char* UndecodableCounter = "undecodable";

    struct Entry {
        std::int64_t Id = 0;
        CachedSatoriEvent Event;
    };

    explicit SatoriEventQueue(std::unique_ptr<engine::SqliteQueue> store);
    ~SatoriEventQueue();

    // Stores the event; returns how many older events it pushed out.
    std::size_t Enqueue(const CachedSatoriEvent& event);
    // The first events, oldest first; rows that no longer read as events are dropped and counted.
    std::vector<Entry> PeekBatch(std::size_t count);
    // Removes these events (a sent batch).
    std::size_t Remove(const std::vector<std::int64_t>& ids);
    // Removes these events as rejected by the back end, counted.
    std::size_t Discard(const std::vector<std::int64_t>& ids);
    std::size_t Count() const;
    // The batch being sent: a full queue makes room from the events after it.
    void SetInFlight(const std::vector<std::int64_t>& ids) { _inFlight = {ids.begin(), ids.end()}; }
    void ClearInFlight() { _inFlight.clear(); }
    // Everything is stored already; this folds the journal into the file (going to the background).
    void Persist();

    // Events pushed out in this run, and dropped above the capacity when the queue was opened.
    std::size_t EvictedThisRun() const { return _evictedThisRun; }
    std::size_t TrimmedAtLoad() const;
    engine::SqliteQueue& Store() { return *_store; }

private:
    std::unique_ptr<engine::SqliteQueue> _store;
    std::set<std::int64_t> _inFlight;
    std::size_t _evictedThisRun = 0;
};

}  // namespace parlor
