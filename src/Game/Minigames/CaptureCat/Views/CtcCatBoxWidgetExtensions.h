#pragma once

#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcWidgetExtensions.h"

namespace parlor::capturecat {

// InstantiateSetupAsync(template, factory, world position, parent) then Setup(model, levelHeight).
using CtcCatBoxWidgetExtensions = CtcWidgetExtensions<CtcCatBoxWidget>;

}  // namespace parlor::capturecat
