/*
 * Both overrides pass the config itself to shared template helpers, which can reach its members
 * through the Fields visitor in the header.
 */
#include "Game/Modules/StarGallery/StarGalleryConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void StarGalleryConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void StarGalleryConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
