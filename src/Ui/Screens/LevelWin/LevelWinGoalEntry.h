#pragma once

#include <cstdint>
#include <vector>

#include "Game/Modules/DailyGoalsEvent/DGEActiveGoalData.h"

namespace parlor {

// One daily goal a won level advanced: its state after the win and how many steps it took.
struct LevelWinGoalEntry {
    DGEActiveGoalData Goal;
    std::int32_t Steps = 0;
};

// In display order.
using LevelWinGoalList = std::vector<LevelWinGoalEntry>;

}  // namespace parlor
