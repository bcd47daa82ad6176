#pragma once

#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"
#include "Utilities/MathUtils.h"

namespace parlor::triplematch {

// The one tilted orthographic camera the field, its items, the walls, the tray and the touch
// widget are seen through. It looks `tilt` degrees away from straight down (the config's
// CameraRotationOx), so the ground's depth shows shortened by cos t and a field D = H / cos t
// deep fills a picture H high. A point's picture, (x, y sin t + z cos t) for a camera on the
// axis through the origin, is where the engine's flat field camera draws it; its depth (larger
// is farther) orders the drawing. The scene registers one in its context.
class TRMFieldCamera {
public:
    struct Ray {
        engine::Vector3 origin;
        engine::Vector3 direction;  // unit length
        engine::Vector3 At(float distance) const { return origin + direction * distance; }
    };

    // Looking at the origin from `distance` back along the view, so its pictures are the flat
    // camera's world at the origin.
    static TRMFieldCamera LookingAtOrigin(float tilt, float orthographicSize, float aspect, float distance = 20);

    engine::Vector3 position;
    float tilt = 65;  // degrees from looking straight down
    float orthographicSize = 5;
    float farClipPlane = 100;
    float aspect = 9.0f / 16.0f;  // width over height

    engine::Quaternion Rotation() const;
    engine::Vector3 Forward() const { return Rotation() * engine::Vector3{0, 0, 1}; }
    engine::Vector3 Right() const { return Rotation() * engine::Vector3{1, 0, 0}; }
    engine::Vector3 Up() const { return Rotation() * engine::Vector3{0, 1, 0}; }

    // A point as the camera sees it: x right and y up in world units from the view's centre, z its
    // depth along the view.
    engine::Vector3 ToView(engine::Vector3 world) const;
    // The picture of a point: where the flat field camera draws it.
    engine::Vector2 Picture(engine::Vector3 world) const;
    // Where the view's centre crosses the plane through the origin that faces the camera: the
    // origin, unless the camera was raised or moved aside to frame the pile.
    engine::Vector3 Centre() const { return position - Forward() * Dot(position, Forward()); }
    // Along the view from the plane through the origin that faces the camera, so drawing orders
    // stay small numbers wherever the camera stands.
    float Depth(engine::Vector3 world) const { return Dot(world, Forward()); }
    // Through a point of a screen `screenSize` pixels large (origin top left, y down).
    Ray ScreenPointToRay(engine::Vector2 screen, engine::Vector2 screenSize) const;
    // A move along the camera's view that lifts a point by `offset` over the ground: the forward
    // vector × offset / cos(tilt).
    engine::Vector3 MoveToward(float offset) const;

    static constexpr float Dot(engine::Vector3 a, engine::Vector3 b) { return MathUtils::Dot(a, b); }
};

}  // namespace parlor::triplematch
