#pragma once

#include "Game/Core/Tutorial/TutorialPopUpHandlerBaseExt.h"

namespace parlor::capturecat {

// The "CombinedBlock" pop-up, for a level where some block belongs to a combined group.
class CtcCombinedBlockTutorialPopUpHandler : public TutorialPopUpHandlerBaseExt {
public:
    explicit CtcCombinedBlockTutorialPopUpHandler(ITutorialWidget& widget);
    // `model` is the level's CaptureCatModelContainer; false for anything else or without a board.
    bool ShouldShowTutorial(const VTModelContainer* model) const override;
};

}  // namespace parlor::capturecat
