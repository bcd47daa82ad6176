#pragma once

#include <string>

#include "Services/UiManagerService/CustomAnimationComponent.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace parlor {

// A screen animation authored in an animator: a trigger starts it and it counts as done a set
// number of frames later, in unscaled time. An empty trigger name is done at once.
class AnimatorAnimation : public CustomAnimationComponent {
public:
    static constexpr const char* DefaultShowTrigger = "Intro";
    static constexpr int DefaultShowFrames = 10;
    static constexpr const char* DefaultHideTrigger = "Outro";
    static constexpr int DefaultHideFrames = 14;

    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    void SetShow(std::string triggerName, int durationInFrames);
    void SetHide(std::string triggerName, int durationInFrames);

    engine::Tween Animate(engine::CanvasGroup& canvasGroup, bool isOpening, float duration,
                          std::function<void()> onComplete) override;

private:
    engine::Ref<engine::Animator> _animator;
    std::string _showTriggerName = DefaultShowTrigger;
    int _showDurationInFrames = DefaultShowFrames;
    std::string _hideTriggerName = DefaultHideTrigger;
    int _hideDurationInFrames = DefaultHideFrames;
};

}  // namespace parlor
