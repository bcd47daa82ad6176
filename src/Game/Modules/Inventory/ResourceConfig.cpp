#include "Game/Modules/Inventory/ResourceConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void ResourceConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void ResourceConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
