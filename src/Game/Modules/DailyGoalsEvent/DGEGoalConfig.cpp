/*
 * Loads a goal config and applies its remote overrides through the shared helpers.
 */
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void DGEGoalConfig::ReadJson(const nlohmann::json& asset) {
    VTConfigJson::Read(*this, asset);
    // Comes after the read, because Goal is null until the asset fills it.
    if (!Goal) throw FieldJsonError("Goal", "a daily goal needs its goal part");
}

void DGEGoalConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
