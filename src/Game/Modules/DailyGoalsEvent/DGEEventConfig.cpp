/*
 * Passes *this as a DGEEventConfig, so the shared read and override helpers work on this class's
 * own type.
 */
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void DGEEventConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void DGEEventConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
