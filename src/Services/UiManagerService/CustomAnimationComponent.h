#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace parlor {

// A screen's own open and close animation. Animate returns the tween it started and must call
// `onComplete` when that tween ends (also when it is completed early).
class CustomAnimationComponent : public engine::Component {
public:
    CustomAnimationComponent() { _receivesUpdates = false; }
    virtual engine::Tween Animate(engine::CanvasGroup& canvasGroup, bool isOpening, float duration,
                                  std::function<void()> onComplete) = 0;
};

}  // namespace parlor
