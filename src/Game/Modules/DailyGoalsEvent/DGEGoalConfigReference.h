/*
 * Refers to a goal config by uuid, both in an event's pool and in each served goal's saved data.
 */
#pragma once

#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor {

class DGEGoalConfigReference : public VTAssetReferenceConfig<DGEGoalConfig> {
public:
    DGEGoalConfigReference() = default;
    DGEGoalConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor
