#pragma once

#include <optional>

#include "Services/Satori/CachedSatoriEvent.h"
#include "Services/Satori/SatoriEvent.h"
#include "engine/storage/SqliteQueue.h"

namespace parlor {

// The stored form of a queued live-ops event: the value as it is, the metadata as a JSON object
// of texts (or null) and the time stamp as ISO 8601 UTC text with seven decimals and "Z".
class SatoriEventRow {
public:
    static engine::QueuedRow Encode(const CachedSatoriEvent& event);
    // None for a row that does not read back as an event (a damaged or foreign row).
    static std::optional<CachedSatoriEvent> Decode(const engine::QueuedRow& row);

    static CachedSatoriEvent FromEvent(const SatoriEvent& event);
    // The client's event: same name, time stamp, value and metadata; no ids or session fields.
    static SatoriEvent ToEvent(const CachedSatoriEvent& event);
};

}  // namespace parlor
