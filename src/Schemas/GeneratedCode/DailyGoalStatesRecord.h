#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Schemas/GeneratedCode/DailyGoalState.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// What the daily-goals records that list the goals share: the event, each goal's state and the
// counts of them.
class DailyGoalStatesRecord : public IGeneratedDataSchema {
public:
    using GoalState = DailyGoalState;

    std::string EventConfigId;
    std::string EventStartTime;
    std::vector<GoalState> GoalStates;
    std::int64_t TotalCount = 0;
    std::int64_t CompleteCount = 0;
    std::int64_t IncompleteCount = 0;
};

}  // namespace parlor
