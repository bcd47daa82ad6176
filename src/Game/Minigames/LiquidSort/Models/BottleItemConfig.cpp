/*
 * Fills a colour config from its JSON asset through the shared config reader.
 */
#include "Game/Minigames/LiquidSort/Models/BottleItemConfig.h"

#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor::liquidsort {

void BottleItemConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

}  // namespace parlor::liquidsort
