/*
 * Gives personal-event configs a typed asset reference, built either empty or from a GUID.
 */
#pragma once

#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class AbstractPersonalEventConfigReference : public VTAssetReferenceConfig<AbstractPersonalEventConfig> {
public:
    AbstractPersonalEventConfigReference() = default;
    // Not explicit, so a SerializableGuid converts to a reference implicitly.
    AbstractPersonalEventConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
