/*
 * Carries the level's game widget, null while no level exists, beside the base's params.
 */
#pragma once

#include "Game/Core/Tutorial/TutorialWidgetBase.h"

namespace parlor::triplematch {

class TRMGameWidget;

struct TRMTutorialWidgetParam : TutorialWidgetBaseParam {
    TRMGameWidget* GameWidget = nullptr;
};

}  // namespace parlor::triplematch
