/*
 * Passes the config itself to the shared JSON helpers, one for the asset and one for overriding
 * values.
 */
#include "Game/Modules/Main/StartGameConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void StartGameConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void StartGameConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
