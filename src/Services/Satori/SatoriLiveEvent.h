#pragma once

#include <string>

namespace parlor {

// One live event of the back end as the schedule reads it: its value (a JSON payload naming the
// personal-event config under "config_uuid") and its active window as Unix seconds in decimal
// text.
struct SatoriLiveEvent {
    std::string Value;
    std::string ActiveStartTimeSec;
    std::string ActiveEndTimeSec;

    friend bool operator==(const SatoriLiveEvent&, const SatoriLiveEvent&) = default;
};

}  // namespace parlor
