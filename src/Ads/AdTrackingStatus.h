#pragma once

#include <cstdint>

namespace parlor {

// The platform's advertising-tracking consent.
enum class AdTrackingStatus : std::int32_t {
    Unavailable = 0,
    NotDetermined = 1,
    Restricted = 2,
    Denied = 3,
    Authorized = 4,
};

}  // namespace parlor
