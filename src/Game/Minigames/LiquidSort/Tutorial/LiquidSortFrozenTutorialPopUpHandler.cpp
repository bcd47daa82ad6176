/*
 * Ties the frozen-bottle explanation to its tutorial key and asks for it when the level's model
 * has a frozen bottle.
 */
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortFrozenTutorialPopUpHandler.h"

#include <algorithm>
#include <string>

#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortGameItemTutorial.h"

namespace parlor::liquidsort {

LiquidSortFrozenTutorialPopUpHandler::LiquidSortFrozenTutorialPopUpHandler(ITutorialWidget& widget)
    : TutorialPopUpHandlerBaseExt(std::string(LiquidSortGameItemTutorialName(LiquidSortGameItemTutorial::FrozenBottle)), widget) {}

bool LiquidSortFrozenTutorialPopUpHandler::ShouldShowTutorial(const VTModelContainer* model) const {
    const auto* level = dynamic_cast<const LiquidSortModelContainer*>(model);
    // A null level ends the test here, before Bottles is read; a level with no bottles gives false
    // as well.
    return level && std::ranges::any_of(level->Bottles, [](const auto& bottle) { return bottle->IsFrozen; });
}

}  // namespace parlor::liquidsort
