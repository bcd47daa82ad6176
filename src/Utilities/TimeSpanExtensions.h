#pragma once

#include <string>

#include "Vantor/VTTimestamp.h"

namespace parlor {

// Durations as the short texts of timers and badges. Each number is the whole total of its unit
// (cut toward zero) or, after the first unit, the plain component (hours 0-23, minutes and seconds
// 0-59). A unit is chosen by the exact total: 90 minutes are more than one hour.
class TimeSpanExtensions {
public:
    using TimeSpan = VTTimestamp::Ticks;

    // One unit: "3d", "5h", "12m", "40s"; 90 minutes read "1h". Exactly one day, hour or minute
    // read "24h", "60m", "60s".
    static std::string ToStringMinimal(TimeSpan span);
    // The two largest units: "1d 5h", "2h 10m", "3m 5s", "45s"; a zero second unit is left out.
    // A day or an hour counts from exactly 1, a minute only above 1: sixty seconds read "60s".
    static std::string ToStringNormal(TimeSpan span, bool hideSecondsUntilUnderOneMinute = false);
    // Every unit down to seconds: "2d 3h 0m 0s"; up to exactly one day from hours: "24h 0m 0s".
    static std::string ToStringVerbose(TimeSpan span);
};

}  // namespace parlor
