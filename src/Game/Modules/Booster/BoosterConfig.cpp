#include "Game/Modules/Booster/BoosterConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void BoosterConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void BoosterConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
