#pragma once

#include "Framework/Vantor/Views/VTWidgetExtensions.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"

namespace parlor::capturecat {

// InstantiateSetupAsync(template, factory, world position, parent) then Setup(model, levelHeight).
using CtcCatBoxWidgetExtensions = VTWidgetExtensions<CtcCatBoxWidget>;

}  // namespace parlor::capturecat
