#pragma once

#include <string>

#include "Game/Core/Tutorial/TutorialStep.h"

namespace parlor {

// Which skeletal animation the tutorial hand plays for a step's hand animation type.
struct HandAnimationData {
    HandAnimationType AnimationType = HandAnimationType::None;
    std::string AnimationName;
    bool LoopAnimation = true;
};

}  // namespace parlor
