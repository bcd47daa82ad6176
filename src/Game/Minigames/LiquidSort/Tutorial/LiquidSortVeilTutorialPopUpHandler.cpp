/*
 * Asks for the veil explanation, under the Veil tutorial key, when a bottle in the level's model
 * is covered.
 */
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortVeilTutorialPopUpHandler.h"

#include <algorithm>
#include <string>

#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortGameItemTutorial.h"

namespace parlor::liquidsort {

LiquidSortVeilTutorialPopUpHandler::LiquidSortVeilTutorialPopUpHandler(ITutorialWidget& widget)
    : TutorialPopUpHandlerBaseExt(std::string(LiquidSortGameItemTutorialName(LiquidSortGameItemTutorial::Veil)), widget) {}

bool LiquidSortVeilTutorialPopUpHandler::ShouldShowTutorial(const VTModelContainer* model) const {
    const auto* level = dynamic_cast<const LiquidSortModelContainer*>(model);
    // The search stops at the first covered bottle and gives false for an empty list; a null level
    // ends the test before Bottles is read.
    return level && std::ranges::any_of(level->Bottles, [](const auto& bottle) { return bottle->IsCovered(); });
}

}  // namespace parlor::liquidsort
