/*
 * Refers to a BoosterConfig by its GUID; the constructor is implicit, so a plain SerializableGuid
 * converts to a reference.
 */
#pragma once

#include "Game/Modules/Booster/BoosterConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class BoosterConfigReference : public VTAssetReferenceConfig<BoosterConfig> {
public:
    BoosterConfigReference() = default;
    BoosterConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
