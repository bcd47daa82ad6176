/*
 * Ties the generic asset reference to ResourceConfig, so that values such as ResourceData can name
 * a resource by GUID.
 */
#pragma once

#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class ResourceConfigReference : public VTAssetReferenceConfig<ResourceConfig> {
public:
    ResourceConfigReference() = default;
    ResourceConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
