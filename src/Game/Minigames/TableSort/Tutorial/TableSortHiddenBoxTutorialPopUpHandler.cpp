/*
 * Gives the shared pop-up base the mystery box key and limits the pop-up to levels with such a
 * box.
 */
#include "Game/Minigames/TableSort/Tutorial/TableSortHiddenBoxTutorialPopUpHandler.h"

#include <string>

#include "Game/Minigames/TableSort/Tutorial/TableSortGameStateTutorial.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortLevelCells.h"

namespace parlor::tablesort {

TableSortHiddenBoxTutorialPopUpHandler::TableSortHiddenBoxTutorialPopUpHandler(TutorialViewManagerBase& manager)
    : TutorialPopUpHandlerBase(std::string(TableSortGameStateTutorialName(TableSortGameStateTutorial::HiddenBoxPopUp)), manager) {}

// A null record or one of another minigame gives false, as the helper's cast then yields null.
bool TableSortHiddenBoxTutorialPopUpHandler::IsForLevel(const IMiniGameLevelData* levelData) const {
    return TableSortLevelHasCell(levelData, BoardElementType::HiddenItem);
}

}  // namespace parlor::tablesort
