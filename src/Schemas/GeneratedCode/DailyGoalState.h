#pragma once

#include <cstdint>
#include <string>

namespace parlor {

// One goal's state in the daily-goals records that list the goals ("goal_states").
struct DailyGoalState {
    std::string Bucket;
    std::string GoalConfigId;
    std::int64_t Progress = 0;
    // "Complete" or "Incomplete".
    std::string State;
    std::int64_t TargetCount = 0;
};

}  // namespace parlor
