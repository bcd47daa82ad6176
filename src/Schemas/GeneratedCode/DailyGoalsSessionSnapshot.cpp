/*
 * Serializes the snapshot as a flat JSON object that carries the goal counts but no goal list, so
 * no DailyGoalState conversion is needed here.
 */
#include "Schemas/GeneratedCode/DailyGoalsSessionSnapshot.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string DailyGoalsSessionSnapshot::ToJson() const {
    const nlohmann::json json = {{"all_goals_completed", AllGoalsCompleted}, {"complete_count", CompleteCount},
                                 {"event_config_id", EventConfigId},         {"event_start_time", EventStartTime},
                                 {"incomplete_count", IncompleteCount},      {"schema_version", SchemaVersion},
                                 {"total_count", TotalCount}};
    // Without an indent argument, dump gives a single line.
    return json.dump();
}

}  // namespace parlor
