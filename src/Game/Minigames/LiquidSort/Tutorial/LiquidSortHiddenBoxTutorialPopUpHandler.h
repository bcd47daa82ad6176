#pragma once

#include "Game/Core/Tutorial/TutorialPopUpHandlerBaseExt.h"

namespace parlor::liquidsort {

// The "HiddenBoxPopUp" pop-up, for a level where a bottle that is not veiled holds a hidden unit:
// units under a veil are out of sight anyway, so they ask for no explanation yet.
class LiquidSortHiddenBoxTutorialPopUpHandler : public TutorialPopUpHandlerBaseExt {
public:
    explicit LiquidSortHiddenBoxTutorialPopUpHandler(ITutorialWidget& widget);
    // `model` is the level's LiquidSortModelContainer; false for anything else.
    bool ShouldShowTutorial(const VTModelContainer* model) const override;
};

}  // namespace parlor::liquidsort
