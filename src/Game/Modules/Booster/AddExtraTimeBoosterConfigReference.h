/*
 * A typed reference to an extra-time booster config, held by its id.
 */
#pragma once

#include "Game/Modules/Booster/AddExtraTimeBoosterConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class AddExtraTimeBoosterConfigReference : public VTAssetReferenceConfig<AddExtraTimeBoosterConfig> {
public:
    AddExtraTimeBoosterConfigReference() = default;
    // Not explicit, so a plain SerializableGuid converts to this reference implicitly.
    AddExtraTimeBoosterConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
