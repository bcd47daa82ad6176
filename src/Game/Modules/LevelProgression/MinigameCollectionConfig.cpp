/*
 * Hands JSON reading and overrides to the shared config helpers, from virtual methods so that
 * *this is passed as the concrete collection type.
 */
#include "Game/Modules/LevelProgression/MinigameCollectionConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void MinigameCollectionConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void MinigameCollectionConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
