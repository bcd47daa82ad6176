/*
 * Hands JSON reading and overrides to the shared config helpers, passing this object as its
 * concrete type to each.
 */
#include "Game/Modules/SeedColorVariant/SeedColorVariantConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void SeedColorVariantConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void SeedColorVariantConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
