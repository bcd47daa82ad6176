/*
 * Converts a queued event to a row of texts and back, and an event between the client's form and
 * the queue's. Decode checks the metadata and the stamp and gives none when either does not fit,
 * which is the queue's sign to drop the row.
 */
#include "Services/Satori/SatoriEventRow.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Schemas/Runtime/TimeStamp.h"

namespace parlor {

namespace {

// Floor picks the tick at or before the time, also for times before 1970. A text ending in
// "05.25+00:00" becomes "05.2500000Z", and one ending in "05+00:00" becomes "05.0000000Z".
std::string SatoriRowStamp(std::chrono::system_clock::time_point time) {
    std::string text = schemas::TimeStamp(std::chrono::floor<schemas::TimeStamp::Ticks>(time)).ToIsoUtc();
    // Always seven decimals and "Z": the rows sort and read the same whatever the fraction.
    const std::size_t offset = text.rfind("+00:00");
    if (offset != std::string::npos) text.erase(offset);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) text += ".";
    const std::size_t decimals = text.size() - text.find('.') - 1;
    text.append(7 - std::min<std::size_t>(decimals, 7), '0');
    return text + "Z";
}

}  // namespace

engine::QueuedRow SatoriEventRow::Encode(const CachedSatoriEvent& event) {
    engine::QueuedRow row;
    row.Name = event.Name;
    row.Value = event.Value;
    // The replace handler swaps invalid UTF-8 for the replacement character; the default one would
    // throw, and the event would not be stored. Absent metadata is written as "null" and an empty
    // map as "{}", so Decode can tell them apart.
    row.Metadata = event.Metadata ? nlohmann::json(*event.Metadata).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : "null";
    row.Stamp = SatoriRowStamp(event.LocalTimestamp);
    return row;
}

std::optional<CachedSatoriEvent> SatoriEventRow::Decode(const engine::QueuedRow& row) {
    CachedSatoriEvent event;
    event.Name = row.Name;
    event.Value = row.Value;
    // With exceptions turned off, broken JSON comes back as a discarded value instead of a throw.
    const nlohmann::json metadata = nlohmann::json::parse(row.Metadata, nullptr, false);
    if (metadata.is_discarded()) return std::nullopt;
    if (metadata.is_object()) {
        std::map<std::string, std::string> fields;
        for (const auto& [key, value] : metadata.items()) {
            if (!value.is_string()) return std::nullopt;
            fields.emplace(key, value.get<std::string>());
        }
        event.Metadata = std::move(fields);
    } else if (!metadata.is_null()) {
        return std::nullopt;
    }
    const std::optional<schemas::TimeStamp> stamp = schemas::TimeStamp::TryParse(row.Stamp);
    if (!stamp) return std::nullopt;
    // A stamp outside what the clock can hold (nanoseconds, about 1678 to 2262) is no event's.
    using Clock = std::chrono::system_clock;
    // Both limits are rounded inwards to whole ticks, so a stamp that passes fits the clock's
    // range in the cast below.
    if (stamp->Utc() < std::chrono::ceil<schemas::TimeStamp::Ticks>(Clock::time_point::min()) ||
        stamp->Utc() > std::chrono::floor<schemas::TimeStamp::Ticks>(Clock::time_point::max()))
        return std::nullopt;
    event.LocalTimestamp = std::chrono::time_point_cast<std::chrono::system_clock::duration>(stamp->Utc());
    return event;
}

// The fields are filled by position, and the two structs order them differently. Name and Value
// are both strings, so swapping them would still compile.
CachedSatoriEvent SatoriEventRow::FromEvent(const SatoriEvent& event) {
    return CachedSatoriEvent{event.Name, event.Value, event.Metadata, event.Timestamp};
}

// Absent metadata becomes an empty map, as the client's event has no way to say "none".
SatoriEvent SatoriEventRow::ToEvent(const CachedSatoriEvent& event) {
    return SatoriEvent{event.Name, event.LocalTimestamp, event.Value, event.Metadata.value_or(std::map<std::string, std::string>{})};
}

}  // namespace parlor
