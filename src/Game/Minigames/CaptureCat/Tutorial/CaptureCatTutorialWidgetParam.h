#pragma once

#include "Game/Core/Tutorial/TutorialWidgetBase.h"

namespace parlor::capturecat {

// The capture-cat tutorial's parameters: the level's container as `Model` and the board's
// placement answers as `GameTutorialWidget`.
struct CaptureCatTutorialWidgetParam : TutorialWidgetBaseParam {};

}  // namespace parlor::capturecat
