#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "DailyGoalProgressUpdated": a progress step advanced a daily goal.
class DailyGoalProgressUpdated final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 2;

    std::string ToJson() const override;
    std::string GetName() const override { return "DailyGoalProgressUpdated"; }

    std::int64_t SchemaVersion = Version;
    // The goal: its config id (32 hexadecimal digits), its bucket and kind ("Breadth" ... "Unique",
    // "WinLevel" or "CompleteGoals"), and the mini-game of a goal bound to one.
    std::string GoalConfigId;
    std::string Bucket;
    std::string GoalType;
    std::optional<MiniGameType> MinigameType;
    // The event: its config id and the run's wall-clock start, "yyyy-MM-dd HH:mm:ss".
    std::string EventConfigId;
    std::string EventStartTime;
    std::int64_t PreviousProgress = 0;
    std::int64_t NewProgress = 0;
    std::int64_t TargetCount = 0;
};

}  // namespace parlor
