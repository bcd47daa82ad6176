/*
 * Forwards asset reading and overrides to the shared config helpers, passing the object typed as
 * this base class rather than as its subclass.
 */
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void AbstractPersonalEventConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void AbstractPersonalEventConfig::ApplyOverrides(const nlohmann::json& element) {
    ConfigOverrides::Apply(*this, element);
}

}  // namespace parlor
