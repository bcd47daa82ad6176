/*
 * Builds tweens that drive one axis of a rect's anchored position through a getter and a setter. X
 * and Y share one helper, with axis 0 for x and 1 for y, and the tween is targeted at the rect's
 * object, which is how Kill finds it.
 */
#include "Ui/Components/AnchoredPositionTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

namespace {

engine::Tween Axis(engine::RectTransform& target, int axis, float end, float duration) {
    // The callbacks test this Ref on each call: once it is empty the getter gives 0 and the setter
    // does nothing.
    engine::Ref<engine::RectTransform> rect(&target);
    engine::Tween tween = engine::Tweens::To(
        [rect, axis] {
            if (!rect) return 0.0f;
            return axis == 0 ? rect->AnchoredPosition().x : rect->AnchoredPosition().y;
        },
        [rect, axis](float value) {
            if (!rect) return;
            // Read afresh at each step, so an x tween and a y tween can run on one rect together.
            engine::Vector2 position = rect->AnchoredPosition();
            (axis == 0 ? position.x : position.y) = value;
            rect->SetAnchoredPosition(position);
        },
        end, duration);
    tween.SetTarget(target.GetGameObject()).SetLink(target.GetGameObject());
    return tween;
}

}  // namespace

engine::Tween AnchoredPositionTween::X(engine::RectTransform& rect, float end, float duration) { return Axis(rect, 0, end, duration); }

engine::Tween AnchoredPositionTween::Y(engine::RectTransform& rect, float end, float duration) { return Axis(rect, 1, end, duration); }

void AnchoredPositionTween::Kill(engine::RectTransform& rect) { engine::Tweens::KillTweensOf(rect.GetGameObject()); }

}  // namespace parlor
