/*
 * Turns a triangle into three directed edges and tests pixel centres against them with cross
 * products. Set must succeed first; Row then finds a row's span and Weights gives the corner
 * weights at one pixel.
 */
#include "engine/render/TriangleSpans.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float SpanCross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// Corners (0,0), (4,0), (0,4) give an area of 16; with the last two exchanged it is -16, so they
// are swapped back. After false, the edges and row range still hold earlier values.
bool TriangleSpans::Set(Vector2 p0, Vector2 p1, Vector2 p2) {
    _area = SpanCross(p1 - p0, p2 - p0);
    if (std::abs(_area) < 1e-8f) return false;
    _swapped = _area < 0;
    if (_swapped) {
        std::swap(p1, p2);
        _area = -_area;
    }
    _a[0] = p1, _a[1] = p2, _a[2] = p0;
    _e[0] = p2 - p1, _e[1] = p0 - p2, _e[2] = p1 - p0;
    // Two triangles sharing an edge run along it in opposite directions, so this holds for just
    // one of them.
    for (int k = 0; k < 3; ++k) _topLeft[k] = (_e[k].y == 0 && _e[k].x > 0) || _e[k].y < 0;
    _top = static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y})));
    _bottom = static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))) + 1;
    return true;
}

// The three weights add up to the area. On false, `w` may be only partly written.
bool TriangleSpans::Weights(int x, int y, float* w) const {
    const Vector2 q{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    for (int k = 0; k < 3; ++k) {
        w[k] = SpanCross(_e[k], q - _a[k]);
        if (!(w[k] > 0 || (w[k] == 0 && _topLeft[k]))) return false;
    }
    return true;
}

// Must keep the same arithmetic as Weights, or spans and weights would disagree at the edges.
bool TriangleSpans::Inside(int x, float cy) const {
    const Vector2 q{static_cast<float>(x) + 0.5f, cy};
    for (int k = 0; k < 3; ++k) {
        const float w = SpanCross(_e[k], q - _a[k]);
        if (!(w > 0 || (w == 0 && _topLeft[k]))) return false;
    }
    return true;
}

void TriangleSpans::Row(int y, int left, int right, int& x0, int& x1) const {
    const float cy = static_cast<float>(y) + 0.5f;
    // Where each slanted edge crosses the row's centres: inside on its right for an edge going
    // up, on its left for one going down.
    float lo = static_cast<float>(left) - 1, hi = static_cast<float>(right) + 1;
    for (int k = 0; k < 3; ++k) {
        if (_e[k].y == 0) {  // the whole row is on one side of it
            const float w = _e[k].x * (cy - _a[k].y);
            if (!(w > 0 || (w == 0 && _topLeft[k]))) {
                x0 = x1 = left;
                return;
            }
            continue;
        }
        const float bound = _a[k].x + _e[k].x * (cy - _a[k].y) / _e[k].y;
        if (_e[k].y < 0) lo = std::max(lo, bound);
        else hi = std::min(hi, bound);
    }
    // A nearly flat edge can put its crossing far away, and converting a float beyond int's range
    // is undefined.
    lo = std::min(lo, static_cast<float>(right) + 1), hi = std::max(hi, static_cast<float>(left) - 1);
    x0 = std::clamp(static_cast<int>(std::ceil(lo - 0.5f)), left, std::max(left, right));
    // For that triangle's row 0, hi = 3.5 gives x1 = 4; pixel 3 lies exactly on the slanted edge,
    // which is not top-left, so the last loop lowers x1 to 3.
    x1 = std::clamp(static_cast<int>(std::floor(hi - 0.5f)) + 1, x0, std::max(left, right));
    while (x0 > left && Inside(x0 - 1, cy)) --x0;
    while (x0 < x1 && !Inside(x0, cy)) ++x0;
    while (x1 < right && Inside(x1, cy)) ++x1;
    while (x1 > x0 && !Inside(x1 - 1, cy)) --x1;
}

}  // namespace engine
