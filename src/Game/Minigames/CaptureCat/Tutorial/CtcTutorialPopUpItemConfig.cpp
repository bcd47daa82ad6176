/*
 * Builds the list of capture cat's board-element pop-ups, pairing each tutorial key with its
 * header, text and picture name.
 */
#include "Game/Minigames/CaptureCat/Tutorial/CtcTutorialPopUpItemConfig.h"

#include <memory>


namespace parlor::capturecat {

namespace {

// Fixes the template argument, so that each entry below is made for this game's config type.
TutorialPopUpItemConfigScriptable::Ptr CtcPopUp(CtcGameItemTutorial type, const char* header, const char* description, const char* picture) {
    return TutorialPopUpItemConfigScriptable::WithPicture<CtcTutorialPopUpItemConfig>(type, header, description, picture);
}

}  // namespace

// The list is written by hand: a new CtcGameItemTutorial member gets no pop-up here until an entry
// is added.
std::vector<TutorialPopUpItemConfigScriptable::Ptr> CtcTutorialPopUpItemConfig::Shipped() {
    return {
        CtcPopUp(CtcGameItemTutorial::BlockWithDirection, "Arrow blocks", "A block with an arrow slides only the way its arrow points.",
                 "item_ctc_axis_block"),
        CtcPopUp(CtcGameItemTutorial::CatBox, "Cat boxes", "Park a block of the right colour at a box's opening and its cats hop in.",
                 "item_ctc_cat_box"),
        CtcPopUp(CtcGameItemTutorial::CombinedBlock, "Chained blocks", "Chained blocks move together until one of them is full.", "item_ctc_combined_block"),
    };
}

}  // namespace parlor::capturecat
