#pragma once

#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"

namespace parlor::triplematch {

// The tilted orthographic camera the field and the tray are seen through, as the tray and the
// touch widget need it: its pose, its view size and the rays through screen points. The engine's
// own camera is flat; the field's scene keeps this one beside it, registered in its context.
class TRMFieldCamera {
public:
    struct Ray {
        engine::Vector3 origin;
        engine::Vector3 direction;  // unit length
        engine::Vector3 At(float distance) const { return origin + direction * distance; }
    };

    engine::Vector3 position;
    engine::Vector3 eulerAngles{65, 0, 0};  // degrees
    float orthographicSize = 5;
    float farClipPlane = 100;
    float aspect = 9.0f / 16.0f;  // width over height

    engine::Quaternion Rotation() const { return engine::Quaternion::Euler(eulerAngles); }
    engine::Vector3 Forward() const { return Rotation() * engine::Vector3{0, 0, 1}; }
    engine::Vector3 Right() const { return Rotation() * engine::Vector3{1, 0, 0}; }
    engine::Vector3 Up() const { return Rotation() * engine::Vector3{0, 1, 0}; }

    // A point as the camera sees it: x right and y up in world units from the view's centre, z its
    // depth along the view.
    engine::Vector3 ToView(engine::Vector3 world) const;
    // Through a point of a screen `screenSize` pixels large (origin top left, y down).
    Ray ScreenPointToRay(engine::Vector2 screen, engine::Vector2 screenSize) const;
    // A move along the camera's view that lifts a point by `offset` over the ground: the forward
    // vector × offset / sin(tilt about x).
    engine::Vector3 MoveToward(float offset) const;

    static float Dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
};

}  // namespace parlor::triplematch
