/*
 * Hands the neighbour lookup to LiquidSortRules with this container's row sizes, and exposes the
 * level data, still owned by the container, as its interface, null when none is set.
 */
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"

#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"

namespace parlor::liquidsort {

void LiquidSortModelContainer::GetAdjacentBottleIndices(int bottleIndex, int& left, int& right) const {
    LiquidSortRules::GetAdjacentBottleIndices(PlatformSizes, bottleIndex, left, right);
}

const IMiniGameLevelData* LiquidSortModelContainer::LevelDataInterface() const { return LevelData.get(); }

}  // namespace parlor::liquidsort
