/*
 * Fills the config from its JSON asset by passing itself to the shared reader.
 */
#include "Game/Minigames/ColumnSortExt/RodItemConfig.h"

#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor::columnsortext {

void RodItemConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

}  // namespace parlor::columnsortext
