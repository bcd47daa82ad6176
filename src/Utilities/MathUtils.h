#pragma once

#include "engine/core/Math.h"

// The small maths the games share: angles configured in degrees, float comparison and the vector
// products the engine's types leave out.
namespace parlor::MathUtils {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = 0.017453292519943295f;

constexpr float Radians(float degrees) { return degrees * DegToRad; }
// Equal but for the rounding of the larger of the two.
bool Approximately(float a, float b);

constexpr float Dot(engine::Vector2 a, engine::Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The z of the 3-D product of two vectors in the plane.
constexpr float Cross(engine::Vector2 a, engine::Vector2 b) { return a.x * b.y - a.y * b.x; }
constexpr engine::Vector3 Cross(engine::Vector3 a, engine::Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace parlor::MathUtils
