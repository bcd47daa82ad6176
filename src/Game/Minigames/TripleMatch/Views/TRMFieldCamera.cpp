/*
 * Does the camera's geometry from its position and tilt: world points go into view space and flat
 * pictures, screen pixels come back as rays. The axes are derived from the tilt on each call, so
 * position and tilt can be changed freely between calls.
 */
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"

#include <cmath>

#include "Utilities/MathUtils.h"

namespace parlor::triplematch {

TRMFieldCamera TRMFieldCamera::LookingAtOrigin(float tilt, float orthographicSize, float aspect, float distance) {
    TRMFieldCamera camera;
    camera.tilt = tilt;
    camera.orthographicSize = orthographicSize;
    camera.aspect = aspect;
    camera.position = camera.Forward() * -distance;
    return camera;
}

// A turn of 90 − t about x takes the view from the horizon down to t from straight down.
engine::Quaternion TRMFieldCamera::Rotation() const { return engine::Quaternion::Euler({90 - tilt, 0, 0}); }

engine::Vector3 TRMFieldCamera::ToView(engine::Vector3 world) const {
    const engine::Vector3 d = world - position;
    return {Dot(d, Right()), Dot(d, Up()), Dot(d, Forward())};
}

engine::Vector2 TRMFieldCamera::Picture(engine::Vector3 world) const {
    const engine::Vector3 view = ToView(world);
    return {view.x, view.y};
}

TRMFieldCamera::Ray TRMFieldCamera::ScreenPointToRay(engine::Vector2 screen, engine::Vector2 screenSize) const {
    const float height = screenSize.y > 0 ? screenSize.y : 1;
    // One scale serves both axes: at size 5 and 1920 pixels high a pixel is 10 / 1920 units, and
    // the top row lands 5 above the centre.
    const float unitsPerPixel = 2 * orthographicSize / height;
    const float x = (screen.x - screenSize.x / 2) * unitsPerPixel;
    const float y = (height / 2 - screen.y) * unitsPerPixel;
    return {position + Right() * x + Up() * y, Forward()};
}

engine::Vector3 TRMFieldCamera::MoveToward(float offset) const {
    const float cosine = std::cos(tilt * MathUtils::DegToRad);
    // Near 90 degrees the view runs level and no move along it changes height, so the answer is
    // zero instead of a huge vector.
    return std::abs(cosine) < 1e-6f ? engine::Vector3{} : Forward() * (offset / cosine);
}

}  // namespace parlor::triplematch
