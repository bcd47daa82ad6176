#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace parlor {

// A tween of one axis of a rect's anchored position, the other axis left as it is at each step,
// tied to the rect's object.
struct AnchoredPositionTween {
    static engine::Tween X(engine::RectTransform& rect, float end, float duration);
    static engine::Tween Y(engine::RectTransform& rect, float end, float duration);
    // Stops the running tweens of the rect's object without completing them.
    static void Kill(engine::RectTransform& rect);
};

}  // namespace parlor
