/*
 * Scales the content between a small and its original size, passing a peak beyond the target
 * halfway, while the overlay can fade alongside. The original scale and alpha are recorded once
 * per set of views, and later runs start from and return to those values.
 */
#include "Ui/Screens/CustomAnimations/PopScalePopUpAnimation.h"

#include <cmath>

#include "Utilities/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace parlor {

void PopScalePopUpAnimation::SetViews(engine::Transform* content, engine::Graphic* overlay, bool fadeInOverlay,
                                      bool fadeOutOverlay) {
    _content = content;
    _overlay = overlay;
    _fadeInOverlay = fadeInOverlay;
    _fadeOutOverlay = fadeOutOverlay;
    // New views need their own values, so the earlier record is dropped.
    _remembered = false;
    Remember();
}

void PopScalePopUpAnimation::Remember() {
    // Without content the flag stays unset, so the next Animate tries again. Once set, it stops a
    // later call from recording a scale or alpha left by an animation.
    if (_remembered || !_content) return;
    _remembered = true;
    _originalScale = _content->LocalScale();
    // Kept for a fade-out alone too: closing fades from the overlay's own alpha, not from 0.
    if (engine::Graphic* overlay = _overlay.Get(); overlay && (_fadeInOverlay || _fadeOutOverlay)) {
        _originalOverlayAlpha = overlay->GetColor().a;
        if (_fadeInOverlay) UiTweens::SetAlpha(*overlay, 0);
    }
}

engine::Tween PopScalePopUpAnimation::Animate(engine::CanvasGroup& canvasGroup, bool isOpening, float duration,
                                              std::function<void()> onComplete) {
    Remember();
    engine::CanvasGroup* group = &canvasGroup;
    engine::GameObject* self = &GetGameObject();
    // Shared by the sequence and the path without content, so both leave the same end state.
    auto finish = [group, self, isOpening, onComplete = std::move(onComplete)] {
        group->SetInteractable(isOpening);
        if (!isOpening) self->SetActive(false);
        if (onComplete) onComplete();
    };
    engine::Transform* content = _content.Get();
    if (!content) {
        // With nothing to scale, the end state and the callback come at once, before the empty
        // tween is returned.
        finish();
        return {};
    }
    const engine::Vector3 start = isOpening ? _minScale : _originalScale;
    const engine::Vector3 end = isOpening ? _originalScale : _minScale;
    // The overshoot is the minimum scale's distance from 1, per axis. With a minimum of 0.9 and an
    // original of 1, opening goes 0.9, 1.1, 1 and closing goes 1, 0.8, 0.9.
    const engine::Vector3 k{std::abs(1 - _minScale.x), std::abs(1 - _minScale.y), std::abs(1 - _minScale.z)};
    const engine::Vector3 peak = isOpening ? end + k : end - k;
    content->SetLocalScale(start);

    engine::Sequence sequence = engine::Tweens::Sequence();
    if (engine::Graphic* overlay = _overlay.Get()) {
        if (isOpening && _fadeInOverlay) {
            UiTweens::SetAlpha(*overlay, 0);
            sequence.Insert(0, UiTweens::Fade(*overlay, _originalOverlayAlpha, duration).SetEase(engine::Ease::OutCubic));
        } else if (!isOpening && _fadeOutOverlay) {
            // Starts the fade-out from the recorded alpha, even if an opening fade was cut short.
            UiTweens::SetAlpha(*overlay, _originalOverlayAlpha);
            sequence.Insert(0, UiTweens::Fade(*overlay, 0, duration).SetEase(engine::Ease::OutCubic));
        }
    }
    sequence.Insert(0, UiTweens::Scale(*content, peak, duration * 0.5f).SetEase(engine::Ease::InOutQuad));
    // Begins exactly where the first half ends: a duration of 0.3 gives two moves of 0.15, while
    // the overlay fade spans the whole 0.3.
    sequence.Insert(duration * 0.5f, UiTweens::Scale(*content, end, duration * 0.5f).SetEase(engine::Ease::InOutQuad));
    sequence.OnComplete(std::move(finish));
    sequence.SetLink(GetGameObject());
    return sequence;
}

}  // namespace parlor
