/*
 * Decides whether the combined-block pop-up is due, by casting the generic model to this game's
 * container and scanning the board's blocks.
 */
#include "Game/Minigames/CaptureCat/Tutorial/CtcCombinedBlockTutorialPopUpHandler.h"

#include <algorithm>
#include <string>

#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Tutorial/CtcGameItemTutorial.h"

namespace parlor::capturecat {

CtcCombinedBlockTutorialPopUpHandler::CtcCombinedBlockTutorialPopUpHandler(ITutorialWidget& widget)
    : TutorialPopUpHandlerBaseExt(std::string(CtcGameItemTutorialName(CtcGameItemTutorial::CombinedBlock)), widget) {}

bool CtcCombinedBlockTutorialPopUpHandler::ShouldShowTutorial(const VTModelContainer* model) const {
    const auto* level = dynamic_cast<const CaptureCatModelContainer*>(model);
    if (!level || !level->Board) return false;
    // Stops at the first combined block, and an empty list gives false. Entries are dereferenced
    // unchecked, so the list must hold no null.
    return std::ranges::any_of(level->Board->Blocks(), [](const auto& block) { return block->IsCombined(); });
}

}  // namespace parlor::capturecat
