/*
 * Fills the registry with the game's container classes by type alone, the meta save as save root
 * and the level and event containers as ordinary entries.
 */
#include "Game/Containers/GameModelContainerTypes.h"

#include "Game/Containers/AbstractMinigameModelContainer.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsEventModelContainer.h"
#include "Services/ModelContainerService/ModelContainerTypeRegistry.h"

namespace parlor {

void GameModelContainerTypes::RegisterAll(ModelContainerTypeRegistry& registry) {
    // GameMetaModelContainer implements ISaveRoot, hence the separate registration call.
    registry.RegisterSaveRoot<GameMetaModelContainer>();
    // No instance is passed or built here, which is why an abstract class can be listed beside its
    // concrete ones.
    registry.Register<AbstractMinigameModelContainer>();
    registry.Register<columnsortext::ColumnSortExtModelContainer>();
    registry.Register<liquidsort::LiquidSortModelContainer>();
    registry.Register<triplematch::TRMModelContainer>();
    registry.Register<capturecat::CaptureCatModelContainer>();
    registry.Register<arrowsaway::ARAModelContainer>();
    registry.Register<DailyGoalsEventModelContainer>();
}

}  // namespace parlor
