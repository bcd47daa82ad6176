#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ratio>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

// A UTC time stamp as stored in saves: 100-nanosecond ticks since 1970-01-01 00:00:00 UTC.
// JSON: {"ticks_since_epoch": <64-bit integer>}.
struct VTTimestamp {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // A UTC date-time at tick precision; covers years 1 to 9999 and more.
    using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    static const VTTimestamp Zero;
    // The years 1 to 9999; a stored time stamp outside them reads as the epoch.
    static constexpr std::int64_t MinTicksSinceEpoch = -62'135'596'800LL * 10'000'000LL;
    static constexpr std::int64_t MaxTicksSinceEpoch = 253'402'300'799LL * 10'000'000LL + 9'999'999LL;
    static constexpr DateTime EpochTime{};

    std::int64_t TicksSinceEpochTime = 0;

    constexpr VTTimestamp() = default;
    constexpr explicit VTTimestamp(std::int64_t ticksSinceEpoch) : TicksSinceEpochTime(ticksSinceEpoch) {}
    // From a UTC date-time; finer precision is floored to whole ticks.
    template <class Duration>
    VTTimestamp(std::chrono::time_point<std::chrono::system_clock, Duration> utc)
        : TicksSinceEpochTime(std::chrono::floor<Ticks>(utc).time_since_epoch().count()) {}

    DateTime ToDateTime() const { return DateTime(Ticks(TicksSinceEpochTime)); }
    // "yyyy-MM-dd HH:mm:ss" in UTC.
    std::string ToString() const;
    std::size_t Hash() const { return std::hash<std::int64_t>{}(TicksSinceEpochTime); }

    template <class Rep, class Period>
    friend VTTimestamp operator+(VTTimestamp t, std::chrono::duration<Rep, Period> d) {
        return VTTimestamp(t.TicksSinceEpochTime + std::chrono::floor<Ticks>(d).count());
    }
    template <class Rep, class Period>
    friend VTTimestamp operator-(VTTimestamp t, std::chrono::duration<Rep, Period> d) {
        return VTTimestamp(t.TicksSinceEpochTime - std::chrono::floor<Ticks>(d).count());
    }
    friend constexpr bool operator==(const VTTimestamp&, const VTTimestamp&) = default;
    friend constexpr auto operator<=>(const VTTimestamp&, const VTTimestamp&) = default;
};

inline constexpr VTTimestamp VTTimestamp::Zero{};

void to_json(nlohmann::json& json, const VTTimestamp& timestamp);
void from_json(const nlohmann::json& json, VTTimestamp& timestamp);

}  // namespace parlor

template <>
struct std::hash<parlor::VTTimestamp> {
    std::size_t operator()(const parlor::VTTimestamp& timestamp) const noexcept { return timestamp.Hash(); }
};
