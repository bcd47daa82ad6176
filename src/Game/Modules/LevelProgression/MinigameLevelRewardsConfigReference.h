/*
 * A typed reference to the level rewards config, default-constructed or built from the asset's
 * GUID, with its behaviour inherited from the base template.
 */
#pragma once

#include "Game/Modules/LevelProgression/MinigameLevelRewardsConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class MinigameLevelRewardsConfigReference : public VTAssetReferenceConfig<MinigameLevelRewardsConfig> {
public:
    MinigameLevelRewardsConfigReference() = default;
    MinigameLevelRewardsConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
