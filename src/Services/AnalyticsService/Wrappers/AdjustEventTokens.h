#pragma once

#include <cstdint>
#include <map>

#include "Game/Core/MiniGameType.h"

namespace parlor {

// The attribution service's event tokens.
struct AdjustEventTokens {
    static constexpr const char* LevelEnded = "ci9hfa";
    static constexpr const char* MinigameUnlocked = "nz6ptu";
    static constexpr const char* CoinsSpent = "ov7red";
    static constexpr const char* LivesRequested = "wd4oyr";
    static constexpr const char* DailyGoalCompleted = "sk8vbn";

    // By global level number.
    static const std::map<std::int32_t, const char*>& LevelMilestoneTokens();
    // The extended column sort and triple match have none of their own.
    static const std::map<MiniGameType, const char*>& PerMinigameUnlockTokens();
};

}  // namespace parlor
