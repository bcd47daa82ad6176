#pragma once

#include "Game/Core/Tutorial/TutorialPopUpHandlerBaseExt.h"

namespace parlor::capturecat {

// The "BlockWithDirection" pop-up, for a level where some block slides along one axis only.
class CtcBlockWithDirectionTutorialPopUpHandler : public TutorialPopUpHandlerBaseExt {
public:
    explicit CtcBlockWithDirectionTutorialPopUpHandler(ITutorialWidget& widget);
    // `model` is the level's CaptureCatModelContainer; false for anything else or without a board.
    bool ShouldShowTutorial(const VTModelContainer* model) const override;
};

}  // namespace parlor::capturecat
