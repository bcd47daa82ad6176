/*
 * Typed asset reference to a page section, the element type of a layout's Sections.
 */
#pragma once

#include "Game/Modules/Shop/ShopPageSectionConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class ShopPageSectionConfigReference : public VTAssetReferenceConfig<ShopPageSectionConfig> {
public:
    ShopPageSectionConfigReference() = default;
    // Not explicit, so a SerializableGuid converts implicitly.
    ShopPageSectionConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
