#pragma once

#include "engine/core/Math.h"

namespace parlor::triplematch {

// The field camera's view of the 3D field: orthographic, turned `tilt` degrees about x from
// looking straight down, so the ground's depth shows shortened by cos t and a field D = H / cos t
// deep fills a picture H high. A point's picture is (x, y sin t + z cos t) in the 2D world the
// engine draws; its depth (larger is farther) orders the drawing.
struct TRMFieldProjection {
    float tilt = 65;

    engine::Vector2 Project(engine::Vector3 world) const;
    float Depth(engine::Vector3 world) const;
    // The camera's forward axis, from the eye into the field.
    engine::Vector3 Forward() const;
    // The 3D ray behind a picture point: from `back` units before the field's x-z plane along Forward.
    engine::Vector3 RayOrigin(engine::Vector2 picture, float back = 10) const;
};

}  // namespace parlor::triplematch
