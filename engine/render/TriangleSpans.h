#pragma once

#include "engine/core/Math.h"

namespace engine {

// The pixels a triangle covers, as the rasterisers cover them: those whose centres lie inside,
// a centre on an edge only for a top or left edge, so that triangles sharing an edge cover each
// pixel once. A row's covered pixels are worked out along the row, then its ends settled by the
// test each pixel is held to, so a span holds exactly the pixels that test passes.
class TriangleSpans {
public:
    // Corners in pixels; false when the triangle has no area. Corners 1 and 2 are swapped to turn
    // it counter-clockwise where it is not (`Swapped`).
    bool Set(Vector2 p0, Vector2 p1, Vector2 p2);
    bool Swapped() const { return _swapped; }
    float Area() const { return _area; }  // twice the triangle's, in pixels
    // Rows top <= y < bottom may hold covered pixels.
    int Top() const { return _top; }
    int Bottom() const { return _bottom; }
    // The covered pixels x0 <= x < x1 of row `y` within left..right (x0 == x1 when none).
    void Row(int y, int left, int right, int& x0, int& x1) const;
    // The weights of corners 0, 1, 2 (after the swap) at pixel x, y, over `Area`; false outside.
    bool Weights(int x, int y, float* w) const;

private:
    bool Inside(int x, float cy) const;

    Vector2 _a[3], _e[3];  // edge k: from _a[k] along _e[k], opposite corner k
    bool _topLeft[3] = {};
    float _area = 0;
    bool _swapped = false;
    int _top = 0, _bottom = 0;
};

}  // namespace engine
