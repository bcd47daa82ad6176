#pragma once

#include <cstdint>

namespace parlor {

// What happens past an offer's price list.
enum class PlayOnLimitBehavior : std::int32_t {
    // No more continues once MaxUsesPerAttempt is reached.
    StopAtLimit = 0,
    // No limit; every later continue costs the last price.
    RepeatLastPrice = 1,
};

}  // namespace parlor
