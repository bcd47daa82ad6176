#pragma once

#include <functional>
#include <optional>

#include "Game/Core/Tutorial/TutorialHighlightBounds.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace parlor {

class TutorialOverlay;
class TutorialView;

// What the tutorial frameworks do to their view: fades, the bubble's entrance, placing UI over
// world points and the overlay's hole over a world box.
struct TutorialViewFx {
    // The view's group from `from` (its current alpha when none) to `to` over `duration`, OutCubic,
    // tied to the view's object.
    static engine::Tween Fade(TutorialView& view, std::optional<float> from, float to, float duration,
                              std::function<void()> onComplete);
    // After `delay`: shows the bubble, fades the group in over five frames and scales the bubble
    // from 0.8 to 1 with OutBack.
    static engine::Tween ShowBubble(TutorialView& view, float delay, std::function<void()> onComplete);
    // `element` over the world point as `camera` sees it, `reference` its reference rectangle
    // (the view's canvas without one).
    static void PlaceOverWorldPoint(TutorialView& view, engine::RectTransform& element, engine::Vector3 world,
                                    const engine::Camera& camera, const engine::RectTransform* reference);
    // The bubble (the simple message in that mode) no wider than the safe area less the view's
    // margins and moved the least that keeps it wholly inside; its arrows shift back along the
    // bubble so that they still point where the bubble was placed.
    static void FitBubbleInSafeArea(TutorialView& view);
    // The main hole over the box: centre at the camera's viewport point of the box's centre, size
    // the box over the camera's cached extent (2 × size × aspect wide, 2 × size tall).
    static void CutoutOverBounds(TutorialOverlay& overlay, const engine::Camera& camera, float cameraSize, float aspect,
                                 const TutorialHighlightBounds& bounds);
    // 0 to 1 across the screen, origin bottom left.
    static engine::Vector2 ViewportPoint(const engine::Camera& camera, engine::Vector3 world);
};

}  // namespace parlor
