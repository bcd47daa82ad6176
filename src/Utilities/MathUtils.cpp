/*
 * Compares floats with a tolerance that scales with the larger magnitude.
 */
#include "Utilities/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace parlor::MathUtils {

bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
    // Equal infinities need the first test: their difference is NaN.
    return a == b || std::abs(b - a) < tolerance;
}

}  // namespace parlor::MathUtils
