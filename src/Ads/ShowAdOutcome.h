#pragma once

#include <cstdint>

namespace parlor {

// How a rewarded show ended.
enum class ShowAdOutcome : std::int32_t {
    Rewarded = 0,
    ClosedWithoutReward = 1,
    DisplayFailed = 2,
    NotReady = 3,
    Disabled = 4,
    AlreadyShowing = 5,
    Timeout = 6,
};

}  // namespace parlor
