#pragma once

#include "Game/Core/Tutorial/TutorialPlacement.h"

namespace parlor::triplematch {

class TRMGameWidget;

// The anchor of the level tutorial's bubble and hand inside the level: set up with the game
// widget, whose field, touch, timer and hint widgets it reaches.
class ITRMTutorialWidget : public IGameTutorialWidget {
public:
    virtual void Setup(TRMGameWidget* gameWidget) = 0;
};

}  // namespace parlor::triplematch
