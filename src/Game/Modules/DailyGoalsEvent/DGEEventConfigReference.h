/*
 * Refers to a daily-goals event config by uuid; the constructor is implicit, so a plain
 * SerializableGuid converts to a reference.
 */
#pragma once

#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class DGEEventConfigReference : public VTAssetReferenceConfig<DGEEventConfig> {
public:
    DGEEventConfigReference() = default;
    DGEEventConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
