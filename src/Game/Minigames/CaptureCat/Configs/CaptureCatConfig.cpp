/*
 * Holds the config members that need the complete reference type or the JSON reader, which the
 * header does without.
 */
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"

#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfigReference.h"

namespace parlor::capturecat {

void CaptureCatConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

CaptureCatConfig* CaptureCatConfig::FromGuid(const Guid& id) { return CaptureCatConfigReference(SerializableGuid(id)).Get(); }

CaptureCatConfigReference CaptureCatConfig::ToReference(const CaptureCatConfig* config) {
    // A null config becomes an empty reference, so callers need no null check before converting.
    return config ? CaptureCatConfigReference(SerializableGuid(config->Id())) : CaptureCatConfigReference();
}

}  // namespace parlor::capturecat
