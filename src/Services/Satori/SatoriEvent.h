#pragma once

#include <chrono>
#include <map>
#include <string>

namespace parlor {

// One analytics event for the live-operations back end: no event id, session or identity
// fields; the back end takes those from the session it arrives with.
struct SatoriEvent {
    std::string Name;
    std::chrono::system_clock::time_point Timestamp{};
    std::string Value;
    std::map<std::string, std::string> Metadata;

    friend bool operator==(const SatoriEvent&, const SatoriEvent&) = default;
};

}  // namespace parlor
