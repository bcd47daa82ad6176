#include "Schemas/GeneratedCode/DailyGoalsEventEnded.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string DailyGoalsEventEnded::ToJson() const {
    auto states = nlohmann::json::array();
    for (const GoalState& goal : GoalStates)
        states.push_back({{"bucket", goal.Bucket},
                          {"goal_config_id", goal.GoalConfigId},
                          {"progress", goal.Progress},
                          {"state", goal.State},
                          {"target_count", goal.TargetCount}});
    const nlohmann::json json = {{"all_goals_completed", AllGoalsCompleted},
                                 {"complete_count", CompleteCount},
                                 {"event_config_id", EventConfigId},
                                 {"event_start_time", EventStartTime},
                                 {"goal_states", states},
                                 {"incomplete_count", IncompleteCount},
                                 {"schema_version", SchemaVersion},
                                 {"total_count", TotalCount}};
    return json.dump();
}

}  // namespace parlor
