/*
 * Shows the mystery box bubble on levels that hold such a box and reports the tutorial as passed
 * in the same call.
 */
#include "Game/Minigames/TableSort/Tutorial/TableSortHiddenBoxTutorialHandler.h"

#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortGameStateTutorial.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortLevelCells.h"

namespace parlor::tablesort {

TableSortHiddenBoxTutorialHandler::TableSortHiddenBoxTutorialHandler(TutorialViewManagerBase& manager) : TutorialHandlerBase(manager) {
    IsPermanent = true;
}

std::string TableSortHiddenBoxTutorialHandler::TutorialType() const {
    return std::string(TableSortGameStateTutorialName(TableSortGameStateTutorial::HiddenBox));
}

// The answer comes from the level record, so boxes opened during play do not change it.
bool TableSortHiddenBoxTutorialHandler::IsForLevel(const IMiniGameLevelData* levelData) const {
    return TableSortLevelHasCell(levelData, BoardElementType::HiddenItem);
}

engine::Task<void> TableSortHiddenBoxTutorialHandler::Proceed() {
    Manager.ShowGameStateTutorial(BubbleTarget::Float, Text, false, 0);
    // Nothing is awaited: the tutorial counts as passed once the bubble is requested, not when a
    // box opens.
    Manager.OnPassedTutorial(*this);
    co_return;
}

}  // namespace parlor::tablesort
