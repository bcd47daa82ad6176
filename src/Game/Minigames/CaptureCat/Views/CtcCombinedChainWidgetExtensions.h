#pragma once

#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcWidgetExtensions.h"

namespace parlor::capturecat {

// InstantiateSetupAsync(template, factory, world position, parent) then Setup().
using CtcCombinedChainWidgetExtensions = CtcWidgetExtensions<CtcCombinedChainWidget>;

}  // namespace parlor::capturecat
