/*
 * Shows the dispenser bubble on levels that have a dispenser, then reports the tutorial as passed
 * without waiting for the player.
 */
#include "Game/Minigames/TableSort/Tutorial/TableSortSpawnerTutorialHandler.h"

#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortGameStateTutorial.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortLevelCells.h"

namespace parlor::tablesort {

TableSortSpawnerTutorialHandler::TableSortSpawnerTutorialHandler(TutorialViewManagerBase& manager) : TutorialHandlerBase(manager) {
    IsPermanent = true;
}

std::string TableSortSpawnerTutorialHandler::TutorialType() const {
    return std::string(TableSortGameStateTutorialName(TableSortGameStateTutorial::Spawner));
}

// Looks for the cell type alone; how many muffins the dispenser has queued plays no part.
bool TableSortSpawnerTutorialHandler::IsForLevel(const IMiniGameLevelData* levelData) const {
    return TableSortLevelHasCell(levelData, BoardElementType::Spawner);
}

engine::Task<void> TableSortSpawnerTutorialHandler::Proceed() {
    Manager.ShowGameStateTutorial(BubbleTarget::Float, Text, false, 0);
    Manager.OnPassedTutorial(*this);
    // No step above suspends, so the task has nothing left to wait for once the bubble is
    // requested.
    co_return;
}

}  // namespace parlor::tablesort
