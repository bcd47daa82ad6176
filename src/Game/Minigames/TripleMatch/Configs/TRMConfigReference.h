/*
 * Points to a TRMConfig asset by its SerializableGuid; apart from the two constructors, all
 * behaviour comes from the base template.
 */
#pragma once

#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor::triplematch {

class TRMConfigReference : public VTAssetReferenceConfig<TRMConfig> {
public:
    TRMConfigReference() = default;
    TRMConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor::triplematch
