/*
 * Flattens a daily-goals ending into one JSON object: the fields inherited from
 * DailyGoalStatesRecord sit beside this record's own completion flag and version.
 */
#include "Schemas/GeneratedCode/DailyGoalsEventEnded.h"

#include <nlohmann/json.hpp>

namespace parlor {

// Without this declaration the GoalStates vector has no JSON conversion and the initializer below
// does not compile.
void to_json(nlohmann::json& json, const DailyGoalState& goal);

std::string DailyGoalsEventEnded::ToJson() const {
    // An empty GoalStates is written as [], not left out.
    const nlohmann::json json = {{"all_goals_completed", AllGoalsCompleted},
                                 {"complete_count", CompleteCount},
                                 {"event_config_id", EventConfigId},
                                 {"event_start_time", EventStartTime},
                                 {"goal_states", GoalStates},
                                 {"incomplete_count", IncompleteCount},
                                 {"schema_version", SchemaVersion},
                                 {"total_count", TotalCount}};
    return json.dump();
}

}  // namespace parlor
