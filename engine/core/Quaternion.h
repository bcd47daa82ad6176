#pragma once

#include "engine/core/Math.h"

namespace engine {

// A 3D rotation, for effects that tilt flat things out of their plane (character entrances).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation by z, then x, then y degrees (the usual game-engine Euler order).
    static Quaternion Euler(Vector3 degrees);
    // Along the shorter arc; t outside 0..1 keeps turning past the ends.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // `o` first, then this.
    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    Quaternion Normalized() const;
    // The opposite turn of a unit rotation.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
};

}  // namespace engine
