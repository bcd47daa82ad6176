#include "Schemas/GeneratedCode/DailyGoalState.h"

#include <nlohmann/json.hpp>

namespace parlor {

// Found by nlohmann through the type's namespace; the records that list goals declare it again.
void to_json(nlohmann::json& json, const DailyGoalState& goal) {
    json = {{"bucket", goal.Bucket},
            {"goal_config_id", goal.GoalConfigId},
            {"progress", goal.Progress},
            {"state", goal.State},
            {"target_count", goal.TargetCount}};
}

}  // namespace parlor
