#pragma once

#include "Framework/Vantor/Views/VTWidgetExtensions.h"
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainWidget.h"

namespace parlor::capturecat {

// InstantiateSetupAsync(template, factory, world position, parent) then Setup().
using CtcCombinedChainWidgetExtensions = VTWidgetExtensions<CtcCombinedChainWidget>;

}  // namespace parlor::capturecat
