/*
 * A reference to one gallery section by asset id; the gallery config keeps a list of these, and
 * each is resolved with Get when sections are gathered.
 */
#pragma once

#include "Game/Modules/StarGallery/StarGallerySectionConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class StarGallerySectionConfigReference : public VTAssetReferenceConfig<StarGallerySectionConfig> {
public:
    StarGallerySectionConfigReference() = default;
    StarGallerySectionConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
