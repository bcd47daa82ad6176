/*
 * Names a view config by its id and leaves resolving it to the base template; an id converts to a
 * reference implicitly.
 */
#pragma once

#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor::liquidsort {

class LiquidSortViewConfigReference : public VTAssetReferenceConfig<LiquidSortViewConfig> {
public:
    LiquidSortViewConfigReference() = default;
    LiquidSortViewConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor::liquidsort
