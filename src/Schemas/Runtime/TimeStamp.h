#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace parlor::schemas {

// A point in time with the UTC offset it was given in, to a tenth of a microsecond. Records write
// it converted to UTC, so two stamps of one instant write the same text.
class TimeStamp {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using UtcTime = std::chrono::sys_time<Ticks>;

    TimeStamp() = default;
    explicit TimeStamp(UtcTime utc, std::chrono::minutes offset = std::chrono::minutes{0})
        : _utc(utc), _offset(offset) {}

    // "2024-03-05T07:08:09.25+02:00": a fraction of up to seven digits, then "Z", an offset
    // "+hh:mm" or "-hh:mm", or nothing (taken as UTC). Anything else gives none.
    static std::optional<TimeStamp> TryParse(std::string_view text);

    // "2024-03-05T05:08:09.25+00:00": UTC, trailing zeros of the fraction dropped, no point for a
    // whole second.
    std::string ToIsoUtc() const;

    UtcTime Utc() const { return _utc; }
    std::chrono::minutes Offset() const { return _offset; }

    friend bool operator==(const TimeStamp&, const TimeStamp&) = default;

private:
    UtcTime _utc{};
    std::chrono::minutes _offset{0};
};

}  // namespace parlor::schemas
