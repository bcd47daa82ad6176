#pragma once

#include <functional>

namespace engine {

// The standard easing curves. Each maps progress 0..1 to an eased factor that is exactly 0 at
// 0 and exactly 1 at 1 (Back and Elastic overshoot in between).
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// A custom curve; it receives progress in 0..1.
using EaseFunction = std::function<float(float)>;

// Progress outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

}  // namespace engine
