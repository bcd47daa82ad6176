#pragma once

#include <cstdlib>

#include "engine/render/Bitmap.h"

namespace parlor::test {

// The share of pixels whose colour differs between two frames of one size.
inline double ChangedShare(const engine::Bitmap& a, const engine::Bitmap& b) {
    long changed = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            auto p = a.Pixel(x, y), q = b.Pixel(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++changed;
        }
    return static_cast<double>(changed) / (static_cast<double>(a.Width()) * a.Height());
}

// The mean difference of the colour channels over two frames of one size, 0 to 255.
inline double MeanDifference(const engine::Bitmap& a, const engine::Bitmap& b) {
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            auto p = a.Pixel(x, y), q = b.Pixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (3.0 * a.Width() * a.Height());
}

}  // namespace parlor::test
