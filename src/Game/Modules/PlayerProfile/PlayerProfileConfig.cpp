/*
 * Hands the config to the shared JSON reader and override helper, whose headers are thus needed
 * only in this source.
 */
#include "Game/Modules/PlayerProfile/PlayerProfileConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void PlayerProfileConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void PlayerProfileConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
