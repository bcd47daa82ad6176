#pragma once

#include "Contexts/ScreenContextBase.h"

namespace parlor {

// The main-menu scene's context.
class MainSceneContext : public ScreenContextBase {};

}  // namespace parlor
