#pragma once

#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialPopUpItemConfigScriptable.h"
#include "Game/Minigames/CaptureCat/Tutorial/CtcGameItemTutorial.h"

namespace parlor::capturecat {

// The pop-up of one of capture cat's board-element explanations.
class CtcTutorialPopUpItemConfig : public TutorialPopUpItemConfigScriptable {
public:
    explicit CtcTutorialPopUpItemConfig(CtcGameItemTutorial type) : tutorialType(type) {}
    std::string TutorialType() const override { return std::string(CtcGameItemTutorialName(tutorialType)); }

    // The shipped pop-ups the scene gives its tutorial: axis-locked blocks, cat boxes and
    // combined blocks, each with its picture.
    static std::vector<TutorialPopUpItemConfigScriptable::Ptr> Shipped();

    CtcGameItemTutorial tutorialType;
};

}  // namespace parlor::capturecat
