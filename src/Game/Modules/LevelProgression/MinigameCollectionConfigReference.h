/*
 * Gives references to the mini-game collection config their own type, with all behaviour inherited
 * from VTAssetReferenceConfig.
 */
#pragma once

#include "Game/Modules/LevelProgression/MinigameCollectionConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class MinigameCollectionConfigReference : public VTAssetReferenceConfig<MinigameCollectionConfig> {
public:
    MinigameCollectionConfigReference() = default;
    // Not explicit, so a SerializableGuid converts to this reference implicitly.
    MinigameCollectionConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
