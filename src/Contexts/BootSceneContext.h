#pragma once

#include "Contexts/ContextBase.h"

namespace parlor {

// The boot scene's own context, beside the global one.
class BootSceneContext : public ContextBase {};

}  // namespace parlor
