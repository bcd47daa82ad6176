/*
 * Refers to the override mapping by GUID; the constructor is not explicit, so a SerializableGuid
 * converts to this reference implicitly.
 */
#pragma once

#include "Framework/Vantor/Configs/ConfigOverrideMappingConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class ConfigOverrideMappingConfigReference : public VTAssetReferenceConfig<ConfigOverrideMappingConfig> {
public:
    ConfigOverrideMappingConfigReference() = default;
    ConfigOverrideMappingConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
