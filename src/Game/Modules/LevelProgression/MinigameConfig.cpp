/*
 * Reads and overrides one mini-game's config through the shared helpers, which receive *this as
 * MinigameConfig rather than as its base.
 */
#include "Game/Modules/LevelProgression/MinigameConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void MinigameConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void MinigameConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
