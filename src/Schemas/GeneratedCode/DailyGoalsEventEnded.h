#pragma once

#include <cstdint>
#include <string>

#include "Schemas/GeneratedCode/DailyGoalStatesRecord.h"

namespace parlor {

// Analytics record "DailyGoalsEventEnded": a daily-goals run ended, with the final state of each goal.
class DailyGoalsEventEnded final : public DailyGoalStatesRecord {
public:
    static constexpr std::int64_t Version = 1;

    std::string ToJson() const override;
    std::string GetName() const override { return "DailyGoalsEventEnded"; }

    std::int64_t SchemaVersion = Version;
    // At least one goal, none incomplete.
    bool AllGoalsCompleted = false;
};

}  // namespace parlor
