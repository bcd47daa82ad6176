#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace parlor {

// One queued analytics event of the live-ops back end, as it waits in the event queue.
struct CachedSatoriEvent {
    std::string Name;
    std::string Value;
    std::optional<std::map<std::string, std::string>> Metadata;
    std::chrono::system_clock::time_point LocalTimestamp{};

    friend bool operator==(const CachedSatoriEvent&, const CachedSatoriEvent&) = default;
};

}  // namespace parlor
