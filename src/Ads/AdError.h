#pragma once

#include <cstdint>
#include <string>

namespace parlor {

// An SDK error, or one of ours with code -1.
struct AdError {
    std::int32_t Code = -1;
    std::string Message;

    // "[code] message".
    std::string ToString() const;
    friend bool operator==(const AdError&, const AdError&) = default;
};

}  // namespace parlor
