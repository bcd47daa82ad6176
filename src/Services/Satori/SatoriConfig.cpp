/*
 * Hands the config and the given JSON to the shared helpers, one for the asset and one for
 * overrides.
 */
#include "Services/Satori/SatoriConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void SatoriConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void SatoriConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
