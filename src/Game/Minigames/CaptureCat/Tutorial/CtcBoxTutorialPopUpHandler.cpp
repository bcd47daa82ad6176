/*
 * Decides whether the cat-box pop-up is due, by casting the generic model to this game's container
 * and looking for boxes on its board.
 */
#include "Game/Minigames/CaptureCat/Tutorial/CtcBoxTutorialPopUpHandler.h"

#include <string>

#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Tutorial/CtcGameItemTutorial.h"

namespace parlor::capturecat {

CtcBoxTutorialPopUpHandler::CtcBoxTutorialPopUpHandler(ITutorialWidget& widget)
    : TutorialPopUpHandlerBaseExt(std::string(CtcGameItemTutorialName(CtcGameItemTutorial::CatBox)), widget) {}

bool CtcBoxTutorialPopUpHandler::ShouldShowTutorial(const VTModelContainer* model) const {
    // Casting a null pointer gives null, so the next test covers a null model too.
    const auto* level = dynamic_cast<const CaptureCatModelContainer*>(model);
    if (!level || !level->Board) return false;
    return !level->Board->CatBoxes().empty();
}

}  // namespace parlor::capturecat
