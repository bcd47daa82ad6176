/*
 * Binds the generic asset reference to RateUsConfig; a SerializableGuid converts to it implicitly.
 */
#pragma once

#include "Game/Modules/RateUs/RateUsConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class RateUsConfigReference : public VTAssetReferenceConfig<RateUsConfig> {
public:
    RateUsConfigReference() = default;
    RateUsConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
