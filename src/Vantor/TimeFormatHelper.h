#pragma once

#include <string>

namespace parlor {

// Short duration texts of timers: "1d 1h 1m 1s", "2m", "0s".
class TimeFormatHelper {
public:
    // Zero parts are left out; exactly one minute, hour and day read "60s", "60m" and "24h".
    static std::string FormatDuration(int totalSeconds);
};

}  // namespace parlor
