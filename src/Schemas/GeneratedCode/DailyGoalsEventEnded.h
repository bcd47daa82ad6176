#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "DailyGoalsEventEnded": a daily-goals run ended, with the final state of each goal.
class DailyGoalsEventEnded final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    std::string ToJson() const override;
    std::string GetName() const override { return "DailyGoalsEventEnded"; }

    std::int64_t SchemaVersion = Version;
    struct GoalState {
        std::string Bucket;
        std::string GoalConfigId;
        std::int64_t Progress = 0;
        // "Complete" or "Incomplete".
        std::string State;
        std::int64_t TargetCount = 0;
    };

    std::string EventConfigId;
    std::string EventStartTime;
    std::vector<GoalState> GoalStates;
    std::int64_t TotalCount = 0;
    std::int64_t CompleteCount = 0;
    std::int64_t IncompleteCount = 0;
    // At least one goal, none incomplete.
    bool AllGoalsCompleted = false;
};

}  // namespace parlor
