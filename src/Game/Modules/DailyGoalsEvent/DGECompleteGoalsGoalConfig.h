#pragma once

#include <cstdint>

#include "Game/Modules/DailyGoalsEvent/AbstractDGEGoalConfig.h"

namespace parlor {

// Complete GoalsToComplete of the event's other goals, or all of them with AllGoals.
class DGECompleteGoalsGoalConfig final : public AbstractDGEGoalConfig {
public:
    static constexpr const char* Kind = "DGECompleteGoalsGoalConfig";

    std::int32_t GoalsToComplete = 0;
    bool AllGoals = false;

    template <class V>
    void Fields(V& v) {
        v("GoalSprite", GoalSprite);
        v("GoalsToComplete", GoalsToComplete);
        v("AllGoals", AllGoals);
    }
    const char* KindName() const override { return Kind; }
    void ToJson(nlohmann::json& json) const override;
};

}  // namespace parlor
