#include "Game/Modules/Migrations/GrantStarsFromGainedStarsMigrationCommand.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"

namespace parlor {

void GrantStarsFromGainedStarsMigrationCommand::Migrate(GameMetaModelContainer& meta) {
    const std::int64_t earned = meta.LevelProgressionModel.TotalLevelStarsEarned;
    if (earned <= 0) return;
    // Ten times a large count would overflow an amount; the inventory caps it instead.
    const std::int64_t stars = std::min<std::int64_t>(earned * 10, std::numeric_limits<std::int32_t>::max());
    meta.InventoryModel.AddResource(ResourceData(ResourceConfigConstants::Stars, static_cast<std::int32_t>(stars)));
}

}  // namespace parlor
