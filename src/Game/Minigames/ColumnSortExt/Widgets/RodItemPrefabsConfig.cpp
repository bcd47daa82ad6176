/*
 * Reads the template keys from JSON through the members listed in the class's Fields method.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemPrefabsConfig.h"

#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor::columnsortext {

void RodItemPrefabsConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

}  // namespace parlor::columnsortext
