/*
 * Asks for the hidden-unit explanation, under its tutorial key, when the level has a hidden unit
 * in an uncovered bottle.
 */
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortHiddenBoxTutorialPopUpHandler.h"

#include <algorithm>
#include <string>

#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortGameItemTutorial.h"

namespace parlor::liquidsort {

LiquidSortHiddenBoxTutorialPopUpHandler::LiquidSortHiddenBoxTutorialPopUpHandler(ITutorialWidget& widget)
    : TutorialPopUpHandlerBaseExt(std::string(LiquidSortGameItemTutorialName(LiquidSortGameItemTutorial::HiddenBoxPopUp)), widget) {}

bool LiquidSortHiddenBoxTutorialPopUpHandler::ShouldShowTutorial(const VTModelContainer* model) const {
    const auto* level = dynamic_cast<const LiquidSortModelContainer*>(model);
    // Both conditions must hold for the same bottle: a veiled bottle with hidden units beside an
    // open one without them gives false.
    return level && std::ranges::any_of(level->Bottles, [](const auto& bottle) {
               return !bottle->IsCovered() && std::ranges::any_of(bottle->Items, [](const BottleItemModel& item) { return item.IsHidden; });
           });
}

}  // namespace parlor::liquidsort
