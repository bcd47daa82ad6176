#pragma once

#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcWidgetExtensions.h"

namespace parlor::capturecat {

// InstantiateSetupAsync(template, factory, world position, parent) then Setup(model, startIdleAnimation, levelHeight).
using CtcCatWidgetExtensions = CtcWidgetExtensions<CtcCatWidget>;

}  // namespace parlor::capturecat
