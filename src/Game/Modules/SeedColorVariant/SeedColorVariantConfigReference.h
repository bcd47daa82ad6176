/*
 * Binds the generic asset reference to SeedColorVariantConfig, and lets a SerializableGuid be used
 * directly where a reference is expected.
 */
#pragma once

#include "Game/Modules/SeedColorVariant/SeedColorVariantConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class SeedColorVariantConfigReference : public VTAssetReferenceConfig<SeedColorVariantConfig> {
public:
    SeedColorVariantConfigReference() = default;
    SeedColorVariantConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
