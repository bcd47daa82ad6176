/*
 * Reads and writes daily goals as JSON by kind: each config's ToJson hands its concrete type to
 * KindJson::Write, and from_json names the kinds it can build as template arguments. A null goal
 * is written as JSON null.
 */
#include "Game/Modules/DailyGoalsEvent/AbstractDGEGoalConfig.h"

#include "Game/Modules/DailyGoalsEvent/DGECompleteGoalsGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEWinLevelGoalConfig.h"
#include "Utilities/Serialization/KindJson.h"

namespace parlor {

void DGEWinLevelGoalConfig::ToJson(nlohmann::json& json) const { KindJson::Write(*this, json); }
void DGECompleteGoalsGoalConfig::ToJson(nlohmann::json& json) const { KindJson::Write(*this, json); }

void to_json(nlohmann::json& json, const DGEGoalPtr& goal) {
    if (!goal) {
        json = nullptr;
        return;
    }
    goal->ToJson(json);
}

void from_json(const nlohmann::json& json, DGEGoalPtr& goal) {
    KindJson::Read<AbstractDGEGoalConfig, DGEWinLevelGoalConfig, DGECompleteGoalsGoalConfig>(json, goal, "goal");
}

}  // namespace parlor
