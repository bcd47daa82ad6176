#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A Catmull-Rom curve through its points, sampled into `resolution` straight pieces per segment
// so a point can be found by the fraction of the length travelled: a tween along it moves at an
// even speed. The ends are mirrored, so the curve starts and ends on the first and last point.
class CatmullRomPath {
public:
    // Fewer than two points is a path of no length standing on the one point (or the origin).
    CatmullRomPath(std::vector<Vector3> points, int resolution);

    // 0 gives the first point, 1 the last one exactly.
    Vector3 PointAt(float fraction) const;
    float Length() const { return _lengths.empty() ? 0 : _lengths.back(); }
    const std::vector<Vector3>& Samples() const { return _samples; }

    // The curve between points[i] and points[i + 1] at t in [0, 1].
    static Vector3 Segment(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);

private:
    std::vector<Vector3> _samples;
    std::vector<float> _lengths;
};

}  // namespace engine
