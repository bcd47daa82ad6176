#pragma once

#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"

namespace engine {

// A rigid 3D placement: rotation first, then the translation.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    Vector3 TransformPoint(Vector3 local) const { return position + rotation * local; }
    Vector3 InverseTransformPoint(Vector3 world) const { return rotation.Inverse() * (world - position); }
    // `local` relative to this pose.
    Pose operator*(const Pose& local) const { return {TransformPoint(local.position), (rotation * local.rotation).Normalized()}; }
};

}  // namespace engine
