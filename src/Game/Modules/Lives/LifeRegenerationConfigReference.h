/*
 * Gives LifeRegenerationConfig a typed asset reference that starts out default-constructed or
 * takes over a GUID moved into its base.
 */
#pragma once

#include "Game/Modules/Lives/LifeRegenerationConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class LifeRegenerationConfigReference : public VTAssetReferenceConfig<LifeRegenerationConfig> {
public:
    LifeRegenerationConfigReference() = default;
    LifeRegenerationConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
