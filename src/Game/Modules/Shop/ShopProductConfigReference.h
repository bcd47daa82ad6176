/*
 * Typed asset reference to a product, the element type of a section's Products.
 */
#pragma once

#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class ShopProductConfigReference : public VTAssetReferenceConfig<ShopProductConfig> {
public:
    ShopProductConfigReference() = default;
    // Not explicit, so a SerializableGuid converts implicitly.
    ShopProductConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
