/*
 * Both overrides pass the config itself to shared helpers, one reading the asset's JSON, the other
 * applying an override element.
 */
#include "Game/Modules/Mastery/MasteryProgressionConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void MasteryProgressionConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void MasteryProgressionConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
