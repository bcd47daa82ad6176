/*
 * Builds, combines and blends rotations whose w is the cosine of half the angle. Rotating a vector
 * assumes unit length, and the product does not renormalize its result.
 */
#include "engine/core/Quaternion.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    float length = axis.Length();
    if (length <= 0) return Identity();
    // Dividing by the length lets the axis have any size: 90 degrees about {0, 0, 2} gives z =
    // 0.707 and w = 0.707.
    float half = degrees * kDegToRad * 0.5f, s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    // The rightmost factor acts first, so swapping these changes the result.
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v + 2w (q x v) + 2 q x (q x v), with q the vector part.
    Vector3 q{x, y, z};
    auto cross = [](Vector3 a, Vector3 b) { return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
    Vector3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

Quaternion Quaternion::Normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length <= 0) return Identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0) {
        // q and -q are the same rotation. Flipping b when the dot product is negative picks the
        // shorter arc: -0.5 becomes 0.5, an angle of 60 degrees instead of 120.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa, wb;
    if (cosine > 0.9999f) {
        // Nearly the same rotation: a straight blend avoids dividing by a vanishing sine.
        wa = 1 - t;
        wb = t;
    } else {
        float angle = std::acos(cosine), sine = std::sin(angle);
        wa = std::sin((1 - t) * angle) / sine;
        wb = std::sin(t * angle) / sine;
    }
    // The straight blend falls short of unit length, hence the normalization.
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

}  // namespace engine
