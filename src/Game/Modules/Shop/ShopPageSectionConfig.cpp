/*
 * Hands JSON reading and overrides of a page section to the shared config helpers, passing the
 * section as its concrete type.
 */
#include "Game/Modules/Shop/ShopPageSectionConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void ShopPageSectionConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void ShopPageSectionConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
