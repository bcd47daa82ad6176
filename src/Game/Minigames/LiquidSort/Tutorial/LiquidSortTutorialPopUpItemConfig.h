/*
 * Binds a tutorial pop-up config to one liquid-sort obstacle and reports that obstacle's name as
 * its key.
 */
#pragma once

#include <string>

#include "Game/Core/Tutorial/TutorialPopUpItemConfigScriptable.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortGameItemTutorial.h"

namespace parlor::liquidsort {

// The pop-up of one of liquid sort's obstacle explanations.
class LiquidSortTutorialPopUpItemConfig : public TutorialPopUpItemConfigScriptable {
public:
    explicit LiquidSortTutorialPopUpItemConfig(LiquidSortGameItemTutorial type) : tutorialType(type) {}
    // Built from the current `tutorialType` on each call; a value outside the enum gives an empty
    // string.
    std::string TutorialType() const override { return std::string(LiquidSortGameItemTutorialName(tutorialType)); }

    LiquidSortGameItemTutorial tutorialType;
};

}  // namespace parlor::liquidsort
