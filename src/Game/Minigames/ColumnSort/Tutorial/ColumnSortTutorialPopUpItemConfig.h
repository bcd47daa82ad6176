/*
 * Gives a pop-up's settings the key of the item explanation they belong to.
 */
#pragma once

#include <string>

#include "Game/Core/Tutorial/TutorialPopUpItemConfigScriptable.h"
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortGameItemTutorial.h"

namespace parlor::columnsort {

// The pop-up of one of column sort's item explanations.
class ColumnSortTutorialPopUpItemConfig : public TutorialPopUpItemConfigScriptable {
public:
    explicit ColumnSortTutorialPopUpItemConfig(ColumnSortGameItemTutorial type) : tutorialType(type) {}
    // Worked out from tutorialType at each call by the function that also makes the handlers'
    // keys, so the two match.
    std::string TutorialType() const override { return std::string(ColumnSortGameItemTutorialName(tutorialType)); }

    ColumnSortGameItemTutorial tutorialType;
};

}  // namespace parlor::columnsort
