#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;
}  // namespace engine

namespace parlor {

// Tweens of UI pieces, each targeting what it moves and linked to its object, so destroying the
// object kills them. Each reads its start value when it starts.
class UiTweens {
public:
    UiTweens() = delete;

    static engine::Tween AnchorPos(engine::RectTransform& rect, engine::Vector2 end, float duration);
    static engine::Tween AnchorPosX(engine::RectTransform& rect, float end, float duration);
    static engine::Tween AnchorPosY(engine::RectTransform& rect, float end, float duration);
    static engine::Tween SizeDelta(engine::RectTransform& rect, engine::Vector2 end, float duration);
    static engine::Tween Scale(engine::Transform& transform, engine::Vector3 end, float duration);
    // From a set start, whatever the scale is when the tween starts.
    static engine::Tween ScaleFromTo(engine::Transform& transform, engine::Vector3 from, engine::Vector3 end, float duration);
    static engine::Tween Rotation(engine::Transform& transform, float degrees, float duration);
    static engine::Tween Fade(engine::Graphic& graphic, float end, float duration);
    static engine::Tween Fade(engine::CanvasGroup& group, float end, float duration);

    // The graphic's alpha at once, its colour kept.
    static void SetAlpha(engine::Graphic& graphic, float alpha);

    // The out-circ ease, which the engine's set lacks.
    static float OutCirc(float t);
    // The out-expo and in-expo eases, likewise.
    static float OutExpo(float t);
    static float InExpo(float t);
};

}  // namespace parlor
