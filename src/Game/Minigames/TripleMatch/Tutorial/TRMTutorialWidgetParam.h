#pragma once

#include "Game/Core/Tutorial/TutorialWidgetBase.h"

namespace parlor::triplematch {

struct TRMTutorialWidgetParam : TutorialWidgetBaseParam {};

}  // namespace parlor::triplematch
