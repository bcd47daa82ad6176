/*
 * Typed asset reference to a page layout config.
 */
#pragma once

#include "Game/Modules/Shop/ShopPageLayoutConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class ShopPageLayoutConfigReference : public VTAssetReferenceConfig<ShopPageLayoutConfig> {
public:
    ShopPageLayoutConfigReference() = default;
    // Not explicit, so a SerializableGuid converts to a reference implicitly.
    ShopPageLayoutConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
