#pragma once

#include "Services/UiManagerService/UiScreen.h"

namespace parlor {

// A full screen placed in its scene (boot, transition, in-level HUD, main menu) and driven by the
// scene's installer rather than the screen stack.
class ScreenBase : public UiScreen {};

}  // namespace parlor
