#pragma once

#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "engine/core/Ref.h"

namespace parlor::capturecat {

class CtcBoardLayoutWidget;

// The capture-cat tutorial's parameters: the level's container as `Model`, the board's placement
// answers as `GameTutorialWidget` and the drawn board the forced onboarding walks through.
struct CaptureCatTutorialWidgetParam : TutorialWidgetBaseParam {
    engine::Ref<CtcBoardLayoutWidget> Board;
};

}  // namespace parlor::capturecat
