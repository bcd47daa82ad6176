#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"

#include <cmath>

namespace parlor::triplematch {

namespace {
constexpr float DegToRad = 3.14159265358979f / 180.0f;
}

engine::Vector3 TRMFieldCamera::ToView(engine::Vector3 world) const {
    const engine::Vector3 d = world - position;
    return {Dot(d, Right()), Dot(d, Up()), Dot(d, Forward())};
}

TRMFieldCamera::Ray TRMFieldCamera::ScreenPointToRay(engine::Vector2 screen, engine::Vector2 screenSize) const {
    const float height = screenSize.y > 0 ? screenSize.y : 1;
    const float unitsPerPixel = 2 * orthographicSize / height;
    const float x = (screen.x - screenSize.x / 2) * unitsPerPixel;
    const float y = (height / 2 - screen.y) * unitsPerPixel;
    return {position + Right() * x + Up() * y, Forward()};
}

engine::Vector3 TRMFieldCamera::MoveToward(float offset) const {
    const float sine = std::sin(eulerAngles.x * DegToRad);
    return std::abs(sine) < 1e-6f ? engine::Vector3{} : Forward() * (offset / sine);
}

}  // namespace parlor::triplematch
