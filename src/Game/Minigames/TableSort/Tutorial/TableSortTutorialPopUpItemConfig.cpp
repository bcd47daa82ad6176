/*
 * Builds the fixed list of table sort's pop-up explanations, each entry tying a tutorial type to
 * its header, description and picture name.
 */
#include "Game/Minigames/TableSort/Tutorial/TableSortTutorialPopUpItemConfig.h"

namespace parlor::tablesort {

namespace {

// Fixes the config class handed to WithPicture, so each entry reports its TutorialType through the
// enum although the list holds base pointers.
TutorialPopUpItemConfigScriptable::Ptr PopUp(TableSortGameStateTutorial type, const char* header, const char* description, const char* picture) {
    return TutorialPopUpItemConfigScriptable::WithPicture<TableSortTutorialPopUpItemConfig>(type, header, description, picture);
}

}  // namespace

std::vector<TutorialPopUpItemConfigScriptable::Ptr> TableSortTutorialPopUpItemConfig::Shipped() {
    return {
        PopUp(TableSortGameStateTutorial::HiddenBoxPopUp, "Mystery boxes",
              "A mystery box opens when a way out clears for it, and shows the muffin inside.", "item_mystery_box"),
        PopUp(TableSortGameStateTutorial::SpawnerPopUp, "Dispensers",
              "A dispenser puts its next muffin out whenever the cell in front of it is free.", "item_dispenser"),
    };
}

}  // namespace parlor::tablesort
