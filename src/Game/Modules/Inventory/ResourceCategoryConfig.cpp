/*
 * Reads a category asset through the shared JSON reader, passing the concrete type.
 */
#include "Game/Modules/Inventory/ResourceCategoryConfig.h"

#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void ResourceCategoryConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

}  // namespace parlor
