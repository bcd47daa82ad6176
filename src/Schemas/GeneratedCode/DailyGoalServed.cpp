/*
 * Turns a served daily goal, with its slot and target, into compact JSON text.
 */
#include "Schemas/GeneratedCode/DailyGoalServed.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string DailyGoalServed::ToJson() const {
    nlohmann::json json = {{"bucket", Bucket},
                           {"event_config_id", EventConfigId},
                           {"event_start_time", EventStartTime},
                           {"goal_config_id", GoalConfigId},
                           {"goal_type", GoalType},
                           {"schema_version", SchemaVersion}};
    // Added after the fixed fields because the key must be missing, not null, for a goal bound to
    // no mini-game.
    if (MinigameType) json["minigame_type"] = *MinigameType;
    json["slot_number"] = SlotNumber;
    json["target_count"] = TargetCount;
    return json.dump();
}

}  // namespace parlor
