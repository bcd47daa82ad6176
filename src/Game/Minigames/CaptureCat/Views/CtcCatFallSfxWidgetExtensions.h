#pragma once

#include "Game/Minigames/CaptureCat/Views/CtcCatFallSfxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcWidgetExtensions.h"

namespace parlor::capturecat {

// InstantiateSetupAsync(template, factory, world position, parent) then Setup().
using CtcCatFallSfxWidgetExtensions = CtcWidgetExtensions<CtcCatFallSfxWidget>;

}  // namespace parlor::capturecat
