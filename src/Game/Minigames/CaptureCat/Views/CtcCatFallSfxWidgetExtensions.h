#pragma once

#include "Framework/Vantor/Views/VTWidgetExtensions.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatFallSfxWidget.h"

namespace parlor::capturecat {

// InstantiateSetupAsync(template, factory, world position, parent) then Setup().
using CtcCatFallSfxWidgetExtensions = VTWidgetExtensions<CtcCatFallSfxWidget>;

}  // namespace parlor::capturecat
