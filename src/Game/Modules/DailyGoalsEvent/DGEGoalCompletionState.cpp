/*
 * Stores a goal's completion state as a number and checks it on reading.
 */
#include "Game/Modules/DailyGoalsEvent/DGEGoalCompletionState.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

void to_json(nlohmann::json& json, const DGEGoalCompletionState& state) { json = static_cast<std::int32_t>(state); }

void from_json(const nlohmann::json& json, DGEGoalCompletionState& state) {
    std::int32_t number = 0;
    FieldJson::Read(json, number);
    // Tested before the cast, so a bad number throws and leaves the state as it was.
    if (number != 0 && number != 1) throw FieldJsonError("", "not a goal state (0 or 1)");
    state = static_cast<DGEGoalCompletionState>(number);
}

}  // namespace parlor
