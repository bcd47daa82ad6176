/*
 * Gives references to mastery ladder configs a type of their own; a guid converts to it
 * implicitly, as the constructor is not explicit.
 */
#pragma once

#include "Game/Modules/Mastery/MasteryProgressionConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class MasteryProgressionConfigReference : public VTAssetReferenceConfig<MasteryProgressionConfig> {
public:
    MasteryProgressionConfigReference() = default;
    MasteryProgressionConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
