#pragma once

#include "Game/Core/Tutorial/TutorialWidgetBase.h"

namespace parlor::arrowsaway {

// The arrows-away tutorial's parameters: the level's container as `Model`.
struct ARATutorialWidgetParam : TutorialWidgetBaseParam {};

}  // namespace parlor::arrowsaway
