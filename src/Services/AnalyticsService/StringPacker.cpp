/*
 * Formats telemetry entries as short text and joins them into strings of limited length. The
 * Format functions turn one entry into text, and Pack feeds their results to PackFormatted, which
 * fills the strings in order. The formats use commas and ">" inside an entry, leaving ";" to part
 * the entries.
 */
#include "Services/AnalyticsService/StringPacker.h"

#include "Services/AnalyticsService/LevelProgressionEvent.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

// With a limit of 10, the entries "12345", "678" and "90" give "12345;678" and "90", since adding
// the third to the first string would need 12 characters. With maxCount 1 the "90" is dropped.
std::vector<std::string> StringPacker::PackFormatted(const std::vector<std::string>& formatted, std::size_t maxCount) const {
    const auto limit = static_cast<std::size_t>(_maxValueLength);
    std::vector<std::string> packed;
    std::string current;
    bool skippedLong = false;
    for (const std::string& item : formatted) {
        if (item.size() > limit) {
            skippedLong = true;
            continue;
        }
        const std::size_t separator = current.empty() ? 0 : 1;
        // This cannot hold while current is empty, because a longer item was skipped above, so no
        // empty string is pushed here.
        if (current.size() + separator + item.size() > limit) {
            packed.push_back(std::move(current));
            // A moved-from string has unspecified contents, so it is cleared before it is filled
            // again.
            current.clear();
            if (packed.size() >= maxCount) break;
        }
        if (!current.empty()) current += ';';
        current += item;
    }
    if (!current.empty() && packed.size() < maxCount) packed.push_back(std::move(current));
    if (skippedLong)
        ELog::LogError("[Analytics] A telemetry entry longer than " + std::to_string(limit) + " characters was left out");
    return packed;
}

// Cells count along x first: x 3, y 2 gives 3 + 7 * 2 = 17. An x outside 0 to 6 would share its
// index with a cell of another row.
std::string StringPacker::FormatTableSortClick(const Vector2Int& cell) { return std::to_string(cell.x + 7 * cell.y); }

std::string StringPacker::FormatColumnSortMove(const std::pair<std::int32_t, std::int32_t>& move) {
    return std::to_string(move.first) + ">" + std::to_string(move.second);
}

std::string StringPacker::FormatClosetSortMove(const std::pair<Vector2Int, Vector2Int>& move) {
    return std::to_string(move.first.x) + "," + std::to_string(move.first.y) + ">" + std::to_string(move.second.x) + "," +
           std::to_string(move.second.y);
}

std::string StringPacker::FormatItemClick(const LevelItemClick& click) {
    // The two flags give distinct codes: 0 for neither, 1 for movable, 2 for playable and 3 for
    // both.
    const int code = (click.isMovable ? 1 : 0) + (click.isPlayable ? 2 : 0);
    return std::to_string(click.position.x) + "," + std::to_string(click.position.y) + "," + std::to_string(code);
}

// A click at 0.5, 0.25 becomes "500,250".
std::string StringPacker::FormatScreenClick(const std::pair<double, double>& position) {
    return std::to_string(static_cast<std::int64_t>(position.first * 1000.0)) + "," +
           std::to_string(static_cast<std::int64_t>(position.second * 1000.0));
}

std::string StringPacker::FormatScreenClickInterval(const std::int64_t& milliseconds) { return std::to_string(milliseconds); }

std::string StringPacker::FormatInventoryEntry(const std::pair<std::string, std::int32_t>& entry) {
    return entry.first + "," + std::to_string(entry.second);
}

}  // namespace parlor
