#pragma once

#include "Game/Core/Tutorial/TutorialWidgetBase.h"

namespace parlor::liquidsort {

// The liquid-sort tutorial's parameters: the level's container as `Model` and the board's
// placement answers as `GameTutorialWidget`.
struct LiquidSortTutorialWidgetParam : TutorialWidgetBaseParam {};

}  // namespace parlor::liquidsort
