#pragma once

#include <cstdint>
#include <string>

#include "Schemas/GeneratedCode/DailyGoalStatesRecord.h"

namespace parlor {

// Analytics record "DailyGoalsScreenOpened": the daily-goals tab was shown during a daily-goals
// run, with the state of each goal.
class DailyGoalsScreenOpened final : public DailyGoalStatesRecord {
public:
    static constexpr std::int64_t Version = 1;

    std::string ToJson() const override;
    std::string GetName() const override { return "DailyGoalsScreenOpened"; }

    std::int64_t SchemaVersion = Version;
};

}  // namespace parlor
