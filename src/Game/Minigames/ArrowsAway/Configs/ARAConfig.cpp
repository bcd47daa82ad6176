/*
 * Fills the config from its JSON asset and converts between a config, its guid and a typed
 * reference.
 */
#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"

#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfigReference.h"

namespace parlor::arrowsaway {

void ARAConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

ARAConfig* ARAConfig::FromGuid(const Guid& id) { return ARAConfigReference(SerializableGuid(id)).Get(); }

ARAConfigReference ARAConfig::ToReference(const ARAConfig* config) {
    // A null config gives a default reference, since there is no Id() to read.
    return config ? ARAConfigReference(SerializableGuid(config->Id())) : ARAConfigReference();
}

}  // namespace parlor::arrowsaway
