/*
 * Turns the saved goals to and from JSON and prunes them after loading. Both directions go through
 * FieldJson, and the tolerant read returns its errors as messages, an empty list meaning none were
 * reported.
 */
#include "Game/Modules/DailyGoalsEvent/DailyGoalsEventModelContainer.h"

#include <algorithm>
#include <string>

#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

void DailyGoalsEventModelContainer::OnAfterLoad(ConfigService& configService) {
    // Before the configs are read every goal would look removed.
    if (!configService.HasLoadedConfigs()) return;
    std::erase_if(GoalsModel.GoalStates, [&](const DGEActiveGoalData& goal) {
        DGEGoalConfig* config = nullptr;
        // A goal stays only when its UUID is set and also finds a loaded goal config. Logging sits
        // inside the predicate because a dropped goal is gone once erase_if returns.
        if (!goal.Config.Uuid().IsEmpty() && configService.TryGetConfig(goal.Config.Id(), config)) return false;
        ELog::LogError(std::string(DroppedGoalMessage) + goal.Config.Uuid().ToString());
        return true;
    });
}

void DailyGoalsEventModelContainer::ToJson(nlohmann::json& json) const { json = FieldJson::Write(*this); }

void DailyGoalsEventModelContainer::FromJson(const nlohmann::json& json) { FieldJson::ReadFields(json, *this); }

std::vector<std::string> DailyGoalsEventModelContainer::FromJsonKeepingSound(const nlohmann::json& json) {
    std::vector<std::string> faults;
    for (const FieldJsonError& error : FieldJson::ReadFieldsKeepingSound(json, *this)) faults.emplace_back(error.what());
    return faults;
}

}  // namespace parlor
