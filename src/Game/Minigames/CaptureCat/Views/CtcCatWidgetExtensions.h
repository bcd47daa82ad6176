#pragma once

#include "Framework/Vantor/Views/VTWidgetExtensions.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"

namespace parlor::capturecat {

// InstantiateSetupAsync(template, factory, world position, parent) then Setup(model, startIdleAnimation, levelHeight).
using CtcCatWidgetExtensions = VTWidgetExtensions<CtcCatWidget>;

}  // namespace parlor::capturecat
