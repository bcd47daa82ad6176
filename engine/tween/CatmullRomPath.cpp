/*
 * Samples a spline through the points once, at construction, and records the running length at
 * each sample. PointAt then only searches those lengths, so equal steps in fraction cover equal
 * distances along the sampled path.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

Vector3 CatmullRomPath::Segment(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution) {
    // Guarantees at least one sample, which PointAt relies on when it calls front().
    if (points.empty()) points.push_back({});
    resolution = std::max(resolution, 1);
    _samples.push_back(points.front());
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vector3& p1 = points[i];
        const Vector3& p2 = points[i + 1];
        // A missing neighbour at either end is mirrored: for points 0 and 10 it takes -10 and 20,
        // which keeps a two-point path straight and even.
        const Vector3 p0 = i > 0 ? points[i - 1] : p1 * 2.0f - p2;
        const Vector3 p3 = i + 2 < n ? points[i + 2] : p2 * 2.0f - p1;
        for (int k = 1; k <= resolution; ++k) {
            // The segment's last sample is its end point as given, not a rounded copy.
            _samples.push_back(k == resolution ? p2 : Segment(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(resolution)));
        }
    }
    _lengths.resize(_samples.size(), 0);
    for (size_t i = 1; i < _samples.size(); ++i) _lengths[i] = _lengths[i - 1] + (_samples[i] - _samples[i - 1]).Length();
}

Vector3 CatmullRomPath::PointAt(float fraction) const {
    if (_samples.size() < 2 || fraction <= 0) return _samples.front();
    if (fraction >= 1) return _samples.back();
    const float total = Length();
    if (total <= 0) return _samples.back();
    const float target = fraction * total;
    // Lengths 0, 2, 6 at fraction 0.5: target 3 finds index 2, and t is (3 - 2) / 4 = 0.25.
    const auto it = std::lower_bound(_lengths.begin(), _lengths.end(), target);
    const size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(it - _lengths.begin(), 1));
    const float piece = _lengths[i] - _lengths[i - 1];
    const float t = piece > 0 ? (target - _lengths[i - 1]) / piece : 1;
    return Lerp(_samples[i - 1], _samples[i], t);
}

}  // namespace engine
