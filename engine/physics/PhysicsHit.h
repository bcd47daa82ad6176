#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

using PhysicsBodyId = std::uint32_t;
using PhysicsShapeId = std::uint32_t;

// What a ray or sphere cast met first.
struct PhysicsHit {
    PhysicsBodyId body = 0;
    PhysicsShapeId shape = 0;
    // For a sphere cast, the contact point on the shape hit.
    Vector3 point;
    Vector3 normal;
    // Along the cast, from its origin (the sphere's centre travel for a sphere cast).
    float distance = 0;
    std::uint64_t userData = 0;
};

}  // namespace engine
