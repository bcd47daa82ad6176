#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// 2D affine transform (x' = a x + c y + tx, y' = b x + d y + ty); z is only carried along for sorting.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

    static constexpr Matrix2D Identity() { return {}; }
    // Translation * rotation (degrees, counter-clockwise) * scale.
    static Matrix2D TRS(Vector3 position, float degrees, Vector3 scale) {
        float r = degrees * 0.017453292519943295f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y, position.z};
    }

    constexpr Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
    }
    constexpr Vector3 MultiplyPoint(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    constexpr Vector2 MultiplyPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // A degenerate (zero-scale) matrix inverts to identity rather than to infinities.
    constexpr Matrix2D Inverse() const {
        float det = Determinant();
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
    }
    // Assumes no shear; a mirrored matrix reads as a negative y scale.
    float Rotation() const { return std::atan2(b, a) * 57.29577951308232f; }
    Vector2 Scale() const {
        float sx = std::sqrt(a * a + b * b);
        return {sx, sx == 0 ? 0 : Determinant() / sx};
    }
};

}  // namespace engine
