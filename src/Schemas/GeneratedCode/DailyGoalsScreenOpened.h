#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Schemas/GeneratedCode/DailyGoalState.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "DailyGoalsScreenOpened": the daily-goals tab was shown during a daily-goals
// run, with the state of each goal.
class DailyGoalsScreenOpened final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    std::string ToJson() const override;
    std::string GetName() const override { return "DailyGoalsScreenOpened"; }

    std::int64_t SchemaVersion = Version;
    using GoalState = DailyGoalState;

    std::string EventConfigId;
    std::string EventStartTime;
    std::vector<GoalState> GoalStates;
    std::int64_t TotalCount = 0;
    std::int64_t CompleteCount = 0;
    std::int64_t IncompleteCount = 0;
};

}  // namespace parlor
