/*
 * Finds the UTC offset in force at a given instant, from the system's time zone data or from a
 * manual schedule.
 */
#include "engine/core/SystemClock.h"

#include <ctime>
#include <iterator>

namespace engine {

std::chrono::minutes RealSystemClock::LocalOffset() const { return LocalOffsetAt(std::chrono::system_clock::now()); }

std::chrono::minutes RealSystemClock::LocalOffsetAt(std::chrono::system_clock::time_point utc) const {
    std::time_t at = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    if (!localtime_r(&at, &local)) return std::chrono::minutes::zero();
    // tm_gmtoff counts seconds east of UTC: 7200 gives 120 minutes.
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

std::chrono::minutes ManualClock::LocalOffsetAt(std::chrono::system_clock::time_point utc) const {
    // This is the first change strictly after `utc`, so the one before it applies; a change
    // exactly at `utc` already counts.
    auto change = _changes.upper_bound(utc);
    if (change == _changes.begin()) return _offset;
    return std::prev(change)->second;
}

}  // namespace engine
