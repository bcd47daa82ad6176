/*
 * Gives the goal conditions their JSON form. Writing goes through the virtual ToJson, because
 * KindJson::Write is handed the concrete object and not the base.
 */
#include "Game/Modules/DailyGoalsEvent/AbstractDGEGoalCondition.h"

#include "Game/Modules/DailyGoalsEvent/DGEMinigameLevelCondition.h"
#include "Game/Modules/DailyGoalsEvent/DGETotalWinsCondition.h"
#include "Game/Modules/DailyGoalsEvent/DGEUnlockedGameCondition.h"
#include "Utilities/Serialization/KindJson.h"

namespace parlor {

void DGETotalWinsCondition::ToJson(nlohmann::json& json) const { KindJson::Write(*this, json); }
void DGEUnlockedGameCondition::ToJson(nlohmann::json& json) const { KindJson::Write(*this, json); }
void DGEMinigameLevelCondition::ToJson(nlohmann::json& json) const { KindJson::Write(*this, json); }

void to_json(nlohmann::json& json, const DGEGoalConditionPtr& condition) {
    if (!condition) {
        json = nullptr;
        return;
    }
    condition->ToJson(json);
}

void from_json(const nlohmann::json& json, DGEGoalConditionPtr& condition) {
    // A kind can be read back only if it is listed here, so a new condition needs a place in this
    // list as well as its ToJson above.
    KindJson::Read<AbstractDGEGoalCondition, DGETotalWinsCondition, DGEUnlockedGameCondition, DGEMinigameLevelCondition>(
        json, condition, "condition");
}

}  // namespace parlor
