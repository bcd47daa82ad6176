#pragma once

#include "engine/core/Component.h"

namespace parlor::capturecat {

// Marks a capture-cat scene's debug hooks; it holds nothing and does nothing.
class CtcGameDebugComponent : public engine::Component {};

}  // namespace parlor::capturecat
