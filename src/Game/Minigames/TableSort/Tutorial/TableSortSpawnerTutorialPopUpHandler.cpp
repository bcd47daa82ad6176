/*
 * Supplies the dispenser key to the shared pop-up base and admits only levels that contain a
 * dispenser.
 */
#include "Game/Minigames/TableSort/Tutorial/TableSortSpawnerTutorialPopUpHandler.h"

#include <string>

#include "Game/Minigames/TableSort/Tutorial/TableSortGameStateTutorial.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortLevelCells.h"

namespace parlor::tablesort {

// The key is copied into a string of its own, since the name function returns only a view.
TableSortSpawnerTutorialPopUpHandler::TableSortSpawnerTutorialPopUpHandler(TutorialViewManagerBase& manager)
    : TutorialPopUpHandlerBase(std::string(TableSortGameStateTutorialName(TableSortGameStateTutorial::SpawnerPopUp)), manager) {}

bool TableSortSpawnerTutorialPopUpHandler::IsForLevel(const IMiniGameLevelData* levelData) const {
    return TableSortLevelHasCell(levelData, BoardElementType::Spawner);
}

}  // namespace parlor::tablesort
