/*
 * Ties the generic asset reference to SatoriConfig; the GUID constructor is not explicit, so a
 * SerializableGuid converts implicitly.
 */
#pragma once

#include "Services/Satori/SatoriConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class SatoriConfigReference : public VTAssetReferenceConfig<SatoriConfig> {
public:
    SatoriConfigReference() = default;
    SatoriConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
