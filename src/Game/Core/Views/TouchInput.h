#pragma once

#include "engine/core/Math.h"

namespace parlor {

// The touches of the engine's current event system; none without one.
struct TouchInput {
    static int ActiveCount();
    // The lowest-numbered active pointer's position; (0, 0) without one.
    static engine::Vector2 MainPointerPosition();
};

}  // namespace parlor
