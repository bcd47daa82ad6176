/*
 * Loads the extra-time booster config and applies overrides to it through the shared config
 * helpers.
 */
#include "Game/Modules/Booster/AddExtraTimeBoosterConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

// Overridden here so that the helper receives this derived type, not the base class.
void AddExtraTimeBoosterConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void AddExtraTimeBoosterConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
