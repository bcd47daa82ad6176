/*
 * Gives StartGameConfig its own asset reference type.
 */
#pragma once

#include "Game/Modules/Main/StartGameConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class StartGameConfigReference : public VTAssetReferenceConfig<StartGameConfig> {
public:
    StartGameConfigReference() = default;
    // Not explicit, so a GUID converts to this reference implicitly.
    StartGameConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
