#include "Game/Minigames/TripleMatch/Views/TRMFieldProjection.h"

#include <cmath>

namespace parlor::triplematch {

namespace {
constexpr float DegToRad = 0.017453292519943295f;
}

engine::Vector2 TRMFieldProjection::Project(engine::Vector3 world) const {
    const float t = tilt * DegToRad;
    return {world.x, world.y * std::sin(t) + world.z * std::cos(t)};
}

float TRMFieldProjection::Depth(engine::Vector3 world) const {
    const float t = tilt * DegToRad;
    return -world.y * std::cos(t) + world.z * std::sin(t);
}

engine::Vector3 TRMFieldProjection::Forward() const {
    const float t = tilt * DegToRad;
    return {0, -std::cos(t), std::sin(t)};
}

engine::Vector3 TRMFieldProjection::RayOrigin(engine::Vector2 picture, float back) const {
    // The point of the picture on the plane through the origin facing the camera, then back along Forward.
    const float t = tilt * DegToRad;
    const engine::Vector3 up{0, std::sin(t), std::cos(t)};
    const engine::Vector3 onPlane = engine::Vector3{picture.x, 0, 0} + up * picture.y;
    return onPlane - Forward() * back;
}

}  // namespace parlor::triplematch
