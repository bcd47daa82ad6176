/*
 * Gives SwidgetConfig a typed asset reference that starts out default-constructed or takes over a
 * GUID moved into its base.
 */
#pragma once

#include "Game/Modules/LevelProgression/SwidgetConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class SwidgetConfigReference : public VTAssetReferenceConfig<SwidgetConfig> {
public:
    SwidgetConfigReference() = default;
    SwidgetConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
