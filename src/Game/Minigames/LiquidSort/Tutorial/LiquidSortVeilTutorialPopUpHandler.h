#pragma once

#include "Game/Core/Tutorial/TutorialPopUpHandlerBaseExt.h"

namespace parlor::liquidsort {

// The "Veil" pop-up, for a level where some bottle of the level is veiled.
class LiquidSortVeilTutorialPopUpHandler : public TutorialPopUpHandlerBaseExt {
public:
    explicit LiquidSortVeilTutorialPopUpHandler(ITutorialWidget& widget);
    // `model` is the level's LiquidSortModelContainer; false for anything else.
    bool ShouldShowTutorial(const VTModelContainer* model) const override;
};

}  // namespace parlor::liquidsort
