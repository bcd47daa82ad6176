/*
 * Gives references to camera configs a type of their own, adding only constructors to the shared
 * template.
 */
#pragma once

#include "Game/Core/Camera/GameCameraConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class GameCameraConfigReference : public VTAssetReferenceConfig<GameCameraConfig> {
public:
    GameCameraConfigReference() = default;
    // Not explicit, so a SerializableGuid converts implicitly.
    GameCameraConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
