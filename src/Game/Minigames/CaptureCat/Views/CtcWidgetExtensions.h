#pragma once

#include "Framework/Vantor/Views/VTWidgetExtensions.h"

namespace parlor::capturecat {

// The board widgets' companions are the framework's one.
template <class TWidget>
using CtcWidgetExtensions = VTWidgetExtensions<TWidget>;

}  // namespace parlor::capturecat
