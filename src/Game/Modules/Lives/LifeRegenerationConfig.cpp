#include "Game/Modules/Lives/LifeRegenerationConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void LifeRegenerationConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

// The refill price is a record, which overrides do not reach.
void LifeRegenerationConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
