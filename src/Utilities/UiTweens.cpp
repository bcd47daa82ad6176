/*
 * Builds tweens for UI properties, from getter and setter lambdas or from the engine's own scale
 * and rotation tweens, and passes each through Bound before returning it. The lambdas hold raw
 * pointers, so they rely on the link made there to end the tween along with the object. The ease
 * functions stand apart: they clamp progress to 0-1 and map it to an eased value.
 */
#include "Utilities/UiTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

namespace {

// Takes the tween by its concrete type and returns it as engine::Tween, so every factory here
// shares one way of setting target and link.
template <class Target, class Tween>
engine::Tween Bound(Target& target, Tween tween) {
    tween.SetTarget(target);
    tween.SetLink(target.GetGameObject());
    return tween;
}

}  // namespace

engine::Tween UiTweens::AnchorPos(engine::RectTransform& rect, engine::Vector2 end, float duration) {
    engine::RectTransform* r = &rect;
    return Bound(rect, engine::Tweens::To([r] { return r->AnchoredPosition(); }, [r](engine::Vector2 v) { r->SetAnchoredPosition(v); },
                                          end, duration));
}

engine::Tween UiTweens::AnchorPosX(engine::RectTransform& rect, float end, float duration) {
    engine::RectTransform* r = &rect;
    // The setter reads y afresh at each step and writes it back, so an AnchorPosY tween on the
    // same rectangle can run at the same time.
    return Bound(rect, engine::Tweens::To([r] { return r->AnchoredPosition().x; },
                                          [r](float x) { r->SetAnchoredPosition({x, r->AnchoredPosition().y}); }, end, duration));
}

engine::Tween UiTweens::AnchorPosY(engine::RectTransform& rect, float end, float duration) {
    engine::RectTransform* r = &rect;
    return Bound(rect, engine::Tweens::To([r] { return r->AnchoredPosition().y; },
                                          [r](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); }, end, duration));
}

engine::Tween UiTweens::SizeDelta(engine::RectTransform& rect, engine::Vector2 end, float duration) {
    engine::RectTransform* r = &rect;
    return Bound(rect, engine::Tweens::To([r] { return r->SizeDelta(); }, [r](engine::Vector2 v) { r->SetSizeDelta(v); }, end, duration));
}

engine::Tween UiTweens::Scale(engine::Transform& transform, engine::Vector3 end, float duration) {
    return Bound(transform, engine::Tweens::ScaleLocal(transform, end, duration));
}

engine::Tween UiTweens::ScaleFromTo(engine::Transform& transform, engine::Vector3 from, engine::Vector3 end, float duration) {
    engine::Transform* t = &transform;
    // Tweens a factor instead of the scale, which is what makes `from` the start. From 0.5 to 1, k
    // = 0.5 gives 0.75; a k above 1 would carry the scale past `end`.
    return Bound(transform, engine::Tweens::Float(0, 1, duration, [t, from, end](float k) { t->SetLocalScale(from + (end - from) * k); }));
}

engine::Tween UiTweens::Rotation(engine::Transform& transform, float degrees, float duration) {
    return Bound(transform, engine::Tweens::RotateLocal(transform, degrees, duration));
}

engine::Tween UiTweens::Fade(engine::Graphic& graphic, float end, float duration) {
    engine::Graphic* g = &graphic;
    // SetAlpha fetches the colour again at each step, so a colour change made during the fade
    // survives.
    return Bound(graphic, engine::Tweens::To([g] { return g->GetColor().a; },
                                             [g](float a) { SetAlpha(*g, a); },
                                             end, duration));
}

engine::Tween UiTweens::Fade(engine::CanvasGroup& group, float end, float duration) {
    engine::CanvasGroup* g = &group;
    return Bound(group, engine::Tweens::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, end, duration));
}

void UiTweens::SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

float UiTweens::OutCirc(float t) {
    // u runs from -1 to 0; t = 0.5 gives sqrt(0.75), about 0.87. Without the clamp, a t above 2
    // would put a negative number under the root.
    const float u = std::clamp(t, 0.0f, 1.0f) - 1;
    return std::sqrt(1 - u * u);
}

float UiTweens::OutExpo(float t) {
    const float u = std::clamp(t, 0.0f, 1.0f);
    // At t = 1 the power is still 2^-10, about 0.001, so the end value is returned outright to
    // land exactly on 1.
    return u >= 1 ? 1 : 1 - std::pow(2.0f, -10 * u);
}

float UiTweens::InExpo(float t) {
    const float u = std::clamp(t, 0.0f, 1.0f);
    // The same remainder sits at the start here, so 0 is returned outright; t = 0.5 gives 2^-5,
    // about 0.03.
    return u <= 0 ? 0 : std::pow(2.0f, 10 * u - 10);
}

}  // namespace parlor
