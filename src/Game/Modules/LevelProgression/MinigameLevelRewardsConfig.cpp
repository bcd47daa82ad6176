/*
 * Passes the config under its concrete type to the shared JSON helpers, which read a whole asset
 * or apply an override element.
 */
#include "Game/Modules/LevelProgression/MinigameLevelRewardsConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void MinigameLevelRewardsConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void MinigameLevelRewardsConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
