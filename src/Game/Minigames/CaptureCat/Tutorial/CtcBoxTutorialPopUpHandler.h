#pragma once

#include "Game/Core/Tutorial/TutorialPopUpHandlerBaseExt.h"

namespace parlor::capturecat {

// The "CatBox" pop-up, for a level with at least one cat box.
class CtcBoxTutorialPopUpHandler : public TutorialPopUpHandlerBaseExt {
public:
    explicit CtcBoxTutorialPopUpHandler(ITutorialWidget& widget);
    // `model` is the level's CaptureCatModelContainer; false for anything else or without a board.
    bool ShouldShowTutorial(const VTModelContainer* model) const override;
};

}  // namespace parlor::capturecat
