/*
 * Ties the generic asset reference to PlayOnConfig; the one-argument constructor is not explicit,
 * so a GUID converts implicitly.
 */
#pragma once

#include "Game/Modules/PlayOn/PlayOnConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class PlayOnConfigReference : public VTAssetReferenceConfig<PlayOnConfig> {
public:
    PlayOnConfigReference() = default;
    PlayOnConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
