#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialPopUpItemConfigScriptable.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortGameStateTutorial.h"

namespace parlor::tablesort {

// The pop-up of one of table sort's item explanations.
class TableSortTutorialPopUpItemConfig : public TutorialPopUpItemConfigScriptable {
public:
    explicit TableSortTutorialPopUpItemConfig(TableSortGameStateTutorial type) : tutorialType(type) {}
    std::string TutorialType() const override { return std::string(TableSortGameStateTutorialName(tutorialType)); }

    // The shipped pop-ups the tutorial view manager lists: mystery boxes ("HiddenBoxPopUp") and
    // dispensers ("SpawnerPopUp").
    static std::vector<TutorialPopUpItemConfigScriptable::Ptr> Shipped();

    TableSortGameStateTutorial tutorialType;
};

}  // namespace parlor::tablesort
