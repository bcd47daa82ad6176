#pragma once

#include "Game/Core/Tutorial/TutorialPopUpHandlerBaseExt.h"

namespace parlor::liquidsort {

// The "FrozenBottle" pop-up, for a level where some bottle is frozen.
class LiquidSortFrozenTutorialPopUpHandler : public TutorialPopUpHandlerBaseExt {
public:
    explicit LiquidSortFrozenTutorialPopUpHandler(ITutorialWidget& widget);
    // `model` is the level's LiquidSortModelContainer; false for anything else.
    bool ShouldShowTutorial(const VTModelContainer* model) const override;
};

}  // namespace parlor::liquidsort
