/*
 * Hands the config, under its own concrete type, to the shared JSON reader and override helper,
 * which do the work.
 */
#include "Game/Modules/LevelProgression/SwidgetConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void SwidgetConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void SwidgetConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
