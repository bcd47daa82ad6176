/*
 * Plays a screen's opening or closing by firing an animator trigger, and reports the end through a
 * timer instead of asking the animator. The duration passed in is ignored in favour of the stored
 * frame counts.
 */
#include "Ui/Screens/CustomAnimations/AnimatorAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace parlor {

void AnimatorAnimation::SetShow(std::string triggerName, int durationInFrames) {
    _showTriggerName = std::move(triggerName);
    _showDurationInFrames = durationInFrames;
}

void AnimatorAnimation::SetHide(std::string triggerName, int durationInFrames) {
    _hideTriggerName = std::move(triggerName);
    _hideDurationInFrames = durationInFrames;
}

engine::Tween AnimatorAnimation::Animate(engine::CanvasGroup& canvasGroup, bool isOpening, float,
                                         std::function<void()> onComplete) {
    if (isOpening) canvasGroup.SetAlpha(1);
    const std::string& trigger = isOpening ? _showTriggerName : _hideTriggerName;
    const int frames = isOpening ? _showDurationInFrames : _hideDurationInFrames;
    if (trigger.empty()) {
        // Runs the callback before returning, and the caller gets an empty tween.
        if (onComplete) onComplete();
        return {};
    }
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
    // Frames count as 60 a second, so the default 10 show frames take about 0.17 s. The timer runs
    // without an animator too, so completion is still reported.
    return engine::Tweens::DelayedCall(frames / 60.0f, [onComplete = std::move(onComplete)] {
               if (onComplete) onComplete();
           }, true)
        .SetLink(GetGameObject());
}

}  // namespace parlor
