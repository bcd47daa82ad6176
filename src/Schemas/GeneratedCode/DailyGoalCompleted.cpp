/*
 * Turns a completed daily goal, its event and its reward into compact JSON text.
 */
#include "Schemas/GeneratedCode/DailyGoalCompleted.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string DailyGoalCompleted::ToJson() const {
    nlohmann::json json = {{"bucket", Bucket},
                           {"event_config_id", EventConfigId},
                           {"event_start_time", EventStartTime},
                           {"goal_config_id", GoalConfigId},
                           {"goal_type", GoalType},
                           {"schema_version", SchemaVersion}};
    // Without a mini-game the key is left out altogether, not written as null.
    if (MinigameType) json["minigame_type"] = *MinigameType;
    json["is_completion_goal"] = IsCompletionGoal;
    json["reward_resource_id"] = RewardResourceId;
    json["reward_amount"] = RewardAmount;
    // dump throws if a string in the record is not valid UTF-8.
    return json.dump();
}

}  // namespace parlor
