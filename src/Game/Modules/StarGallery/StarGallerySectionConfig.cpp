/*
 * Hands the section to the shared JSON reader and override helper, so a new member needs no code
 * here, only a line in Fields.
 */
#include "Game/Modules/StarGallery/StarGallerySectionConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void StarGallerySectionConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void StarGallerySectionConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
