/*
 * Forwards JSON loading and overriding to the shared config helpers, handing them this object as
 * its concrete type.
 */
#include "Game/Modules/RateUs/RateUsConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void RateUsConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void RateUsConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
