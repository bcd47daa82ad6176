#pragma once

#include <cstdint>
#include <limits>

namespace parlor {

// A provider receives a message at or above its own level; Disabled receives nothing.
enum class LogLevel : std::int32_t {
    Info = 100,
    Warn = 200,
    Error = 300,
    Disabled = std::numeric_limits<std::int32_t>::max(),
};

}  // namespace parlor
