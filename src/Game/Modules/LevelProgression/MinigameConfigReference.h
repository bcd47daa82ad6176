/*
 * A typed reference to a MinigameConfig asset, default-constructed or built from the asset's GUID,
 * with its behaviour inherited from the base template.
 */
#pragma once

#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class MinigameConfigReference : public VTAssetReferenceConfig<MinigameConfig> {
public:
    MinigameConfigReference() = default;
    MinigameConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
