/*
 * Ties the generic asset reference to PlayerProfileConfig; a GUID converts to it implicitly, as
 * the constructor is not explicit.
 */
#pragma once

#include "Game/Modules/PlayerProfile/PlayerProfileConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class PlayerProfileConfigReference : public VTAssetReferenceConfig<PlayerProfileConfig> {
public:
    PlayerProfileConfigReference() = default;
    PlayerProfileConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
