#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Utilities/Vector2Int.h"

namespace parlor {

struct LevelItemClick;

// Packs a level's telemetry into a few strings of bounded length: the entries joined by ";",
// as many per string as fit, at most `maxCount` strings; what does not fit is dropped.
class StringPacker {
public:
    static constexpr std::int32_t DefaultMaxValueLength = 250;

    explicit StringPacker(std::int32_t maxValueLength = DefaultMaxValueLength) : _maxValueLength(maxValueLength) {}

    // An entry longer than a whole string is skipped (and reported), so one bad entry does not
    // cost the rest of the history.
    template <class T>
    std::vector<std::string> Pack(const std::vector<T>& items, const std::function<std::string(const T&)>& formatMethod,
                                  std::size_t maxCount) const {
        std::vector<std::string> formatted;
        formatted.reserve(items.size());
        for (const T& item : items) formatted.push_back(formatMethod(item));
        return PackFormatted(formatted, maxCount);
    }
    std::vector<std::string> PackFormatted(const std::vector<std::string>& formatted, std::size_t maxCount) const;

    // A cell's index on a board seven cells wide.
    static std::string FormatTableSortClick(const Vector2Int& cell);
    static std::string FormatColumnSortMove(const std::pair<std::int32_t, std::int32_t>& move);
    static std::string FormatClosetSortMove(const std::pair<Vector2Int, Vector2Int>& move);
    // x, y and movable + 2 × playable.
    static std::string FormatItemClick(const LevelItemClick& click);
    // Each coordinate of 0..1 in thousandths, truncated.
    static std::string FormatScreenClick(const std::pair<double, double>& position);
    static std::string FormatScreenClickInterval(const std::int64_t& milliseconds);
    static std::string FormatInventoryEntry(const std::pair<std::string, std::int32_t>& entry);

private:
    std::int32_t _maxValueLength;
};

}  // namespace parlor
