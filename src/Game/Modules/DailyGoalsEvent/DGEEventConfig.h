#pragma once

#include <vector>

#include "Game/Modules/DailyGoalsEvent/DGEGoalConfigReference.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"

namespace parlor {

// The daily-goals event: a personal event whose runs serve goals from its pool. Its remote
// overrides reach only GoalPool; the inherited fields stay as the asset has them.
class DGEEventConfig : public AbstractPersonalEventConfig {
public:
    using BaseConfig = AbstractPersonalEventConfig;

    // Every goal that may be served, in pool order.
    std::vector<DGEGoalConfigReference> GoalPool;

    template <class V>
    void Fields(V& v) {
        v("GoalPool", GoalPool);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
