#pragma once

#include <cstdint>

namespace parlor {

// A first-try win: the level rewards and was won on its first start.
struct FirstTryWinRules {
    static constexpr std::int32_t FirstAttempt = 1;
    static bool IsFirstTryWin(bool skipReward, std::int32_t attemptCount) { return attemptCount == FirstAttempt && !skipReward; }
};

}  // namespace parlor
