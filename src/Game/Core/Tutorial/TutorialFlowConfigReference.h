/*
 * A typed handle that names a TutorialFlowConfig by guid, so the holder needs no pointer to the
 * config.
 */
#pragma once

#include "Game/Core/Tutorial/TutorialFlowConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class TutorialFlowConfigReference : public VTAssetReferenceConfig<TutorialFlowConfig> {
public:
    TutorialFlowConfigReference() = default;
    TutorialFlowConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
