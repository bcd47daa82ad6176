#pragma once

#include <cstdint>
#include <limits>

#include "engine/physics/Pose.h"

namespace engine {

// How a body starts. A mass of 0 makes a static body (walls, floor): it never moves and cannot
// become dynamic.
struct PhysicsBodyDesc {
    Pose pose;
    float mass = 1;
    bool kinematic = false;
    float friction = 0.6f;
    float restitution = 0.1f;
    float linearDamping = 0.05f;
    float angularDamping = 0.05f;
    float maxLinearSpeed = std::numeric_limits<float>::infinity();
    float maxAngularSpeed = std::numeric_limits<float>::infinity();
    // The owner's own value, handed back with every hit of the body.
    std::uint64_t userData = 0;
};

}  // namespace engine
