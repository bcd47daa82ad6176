#pragma once

#include "engine/core/Math.h"

namespace engine {

// Process-wide physics settings read by the physics simulations.
class Physics {
public:
    static constexpr Vector3 DefaultGravity{0, -9.81f, 0};

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
};

}  // namespace engine
