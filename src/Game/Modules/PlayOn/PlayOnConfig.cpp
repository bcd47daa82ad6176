/*
 * Passes the config itself to the shared JSON helpers, one for reading an asset, the other for
 * applying overrides.
 */
#include "Game/Modules/PlayOn/PlayOnConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void PlayOnConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void PlayOnConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
