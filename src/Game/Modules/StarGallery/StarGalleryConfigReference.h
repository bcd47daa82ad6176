/*
 * A reference to the gallery config by asset id: default-constructed without one, or built from a
 * given uuid.
 */
#pragma once

#include "Game/Modules/StarGallery/StarGalleryConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class StarGalleryConfigReference : public VTAssetReferenceConfig<StarGalleryConfig> {
public:
    StarGalleryConfigReference() = default;
    StarGalleryConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
