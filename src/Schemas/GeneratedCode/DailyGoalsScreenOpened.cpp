/*
 * Serializes the goals tab's record from the inherited event, goal list and counts, which are
 * written as stored and not recounted from the list.
 */
#include "Schemas/GeneratedCode/DailyGoalsScreenOpened.h"

#include <nlohmann/json.hpp>

namespace parlor {

// Lets nlohmann convert each element of GoalStates.
void to_json(nlohmann::json& json, const DailyGoalState& goal);

std::string DailyGoalsScreenOpened::ToJson() const {
    const nlohmann::json json = {{"complete_count", CompleteCount},   {"event_config_id", EventConfigId},
                                 {"event_start_time", EventStartTime}, {"goal_states", GoalStates},
                                 {"incomplete_count", IncompleteCount}, {"schema_version", SchemaVersion},
                                 {"total_count", TotalCount}};
    return json.dump();
}

}  // namespace parlor
