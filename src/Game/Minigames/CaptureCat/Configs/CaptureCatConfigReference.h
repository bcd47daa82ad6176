/*
 * Typed reference to a CaptureCatConfig by asset id; the base class does the resolving.
 */
#pragma once

#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor::capturecat {

class CaptureCatConfigReference : public VTAssetReferenceConfig<CaptureCatConfig> {
public:
    CaptureCatConfigReference() = default;
    // Not explicit, so a SerializableGuid converts to a reference by itself.
    CaptureCatConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor::capturecat
