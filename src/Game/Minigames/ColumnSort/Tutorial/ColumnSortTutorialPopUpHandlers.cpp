/*
 * Decides which levels call for the veil and the hidden-box explanations. Each handler gives its
 * base class a tutorial key and answers IsForLevel by searching the level's rod records, not the
 * rods in play.
 */
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortTutorialPopUpHandlers.h"

#include <string>

#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortGameItemTutorial.h"

namespace parlor::columnsort {

ColumnSortVeilTutorialPopUpHandler::ColumnSortVeilTutorialPopUpHandler(TutorialViewManagerBase& manager)
    : TutorialPopUpHandlerBase(std::string(ColumnSortGameItemTutorialName(ColumnSortGameItemTutorial::Veil)), manager) {}

bool ColumnSortVeilTutorialPopUpHandler::IsForLevel(const IMiniGameLevelData* levelData) const {
    // The cast gives null both for a null pointer and for another game's level, so either one
    // means no explanation.
    const auto* level = dynamic_cast<const ColumnSortLevelData*>(levelData);
    if (!level) return false;
    for (const RodData& rod : level->Rods)
        if (rod.Type == RodType::Covered) return true;
    return false;
}

ColumnSortHiddenBoxTutorialPopUpHandler::ColumnSortHiddenBoxTutorialPopUpHandler(TutorialViewManagerBase& manager)
    : TutorialPopUpHandlerBase(std::string(ColumnSortGameItemTutorialName(ColumnSortGameItemTutorial::HiddenBoxPopUp)), manager) {}

bool ColumnSortHiddenBoxTutorialPopUpHandler::IsForLevel(const IMiniGameLevelData* levelData) const {
    const auto* level = dynamic_cast<const ColumnSortLevelData*>(levelData);
    if (!level) return false;
    for (const RodData& rod : level->Rods) {
        // Only veiled rods are passed over; a box in a frozen rod still counts.
        if (rod.Type == RodType::Covered) continue;
        // Every slot is searched, so a box at the bottom counts as much as one near the top.
        for (const RodElement& slot : rod.Items)
            if (slot.ElementType == RodElementType::HiddenItem) return true;
    }
    return false;
}

}  // namespace parlor::columnsort
