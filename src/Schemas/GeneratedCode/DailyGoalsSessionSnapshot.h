#pragma once

#include <cstdint>
#include <string>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "DailyGoalsSessionSnapshot": the running daily-goals event as a session
// reaches the main menu.
class DailyGoalsSessionSnapshot final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    std::string ToJson() const override;
    std::string GetName() const override { return "DailyGoalsSessionSnapshot"; }

    std::int64_t SchemaVersion = Version;
    std::string EventConfigId;
    // The run's wall-clock start, "yyyy-MM-dd HH:mm:ss".
    std::string EventStartTime;
    std::int64_t TotalCount = 0;
    std::int64_t CompleteCount = 0;
    std::int64_t IncompleteCount = 0;
    // At least one goal, none incomplete.
    bool AllGoalsCompleted = false;
};

}  // namespace parlor
