/*
 * Ties the generic asset reference to ResourceCategoryConfig, so a category can be named by its
 * GUID.
 */
#pragma once

#include "Game/Modules/Inventory/ResourceCategoryConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class ResourceCategoryConfigReference : public VTAssetReferenceConfig<ResourceCategoryConfig> {
public:
    ResourceCategoryConfigReference() = default;
    // Not explicit, so a GUID converts implicitly.
    ResourceCategoryConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
