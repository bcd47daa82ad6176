/*
 * Passes the concrete config to the shared field templates, which need its static type to reach
 * Fields.
 */
#include "Framework/Vantor/Configs/ConfigOverrideMappingConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void ConfigOverrideMappingConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

// Patches a copy first, so a throwing element leaves Overrides unchanged.
void ConfigOverrideMappingConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
