#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Services/UiManagerService/WindowAnimationType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace parlor {

class CustomAnimationComponent;

// Plays the open and close animations of a screen or popup on a canvas group: fade, scale, slide
// up, or a screen's own CustomAnimationComponent. Each Animate calls its onComplete exactly once:
// when the animation ends, or when it is stopped or completed early, so whoever waits for the end
// is never left waiting (only the object's destruction drops it).
class ScreenAnimator : public engine::Component {
public:
    static constexpr float DefaultDuration = 0.3f;

    ScreenAnimator() { _receivesUpdates = false; }

    // Template set-up; the canvas group defaults to the one on the animator's object.
    void SetCanvasGroup(engine::CanvasGroup* canvasGroup);
    // The rect to move and scale instead of the animator's own.
    void SetContent(engine::RectTransform* content);
    void SetMinScale(engine::Vector3 minScale) { _minScale = minScale; }
    void SetCustomAnimator(CustomAnimationComponent* customAnimator);
    void SetAnimationType(WindowAnimationType type) { _animationType = type; }
    void SetAnimationDuration(float seconds) { _animationDuration = seconds; }
    WindowAnimationType AnimationType() const { return _animationType; }
    float AnimationDuration() const { return _animationDuration; }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

    // Unset values fall back to the animator's own type and duration. With `setActiveState`
    // the object is activated first and deactivated at the end of a close.
    void Animate(std::optional<WindowAnimationType> type, bool isOpening, std::optional<float> duration,
                 std::function<void()> onComplete, bool setActiveState = true);
    bool IsAnimating() const { return _currentAnimation.IsActive(); }
    // Kills the running animation where it stands; its onComplete still runs.
    void StopCurrentAnimation();
    // Jumps the running animation to its end, which then finishes as if it had played out.
    void CompleteCurrentAnimation();
    // Alpha 1 or 0 and raycast blocking, at once.
    void SetVisible(bool visible);

protected:
    // Without a custom animator the animation fades.
    virtual engine::Tween CustomAnimation(engine::CanvasGroup& canvasGroup, bool isOpening, float duration,
                                          std::function<void()> onComplete, bool setActiveState);

    void Awake() override;

private:
    // The onComplete of one Animate; running it twice does nothing.
    struct PendingEnd {
        std::function<void()> callback;
        void Run() {
            auto run = std::move(callback);
            callback = nullptr;
            if (run) run();
        }
    };

    engine::Tween Fade(engine::CanvasGroup& group, bool isOpening, float duration);
    engine::Tween Scale(engine::CanvasGroup& group, bool isOpening, float duration);
    engine::Tween SlideUp(engine::CanvasGroup& group, engine::RectTransform& target, bool isOpening, float duration);
    // The end of a fade, scale or slide.
    std::function<void()> FinishOf(std::shared_ptr<PendingEnd> end, bool isOpening, bool setActiveState);
    engine::Transform& AnimatedTransform() const;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _content;
    engine::Vector3 _minScale{0.7f, 0.7f, 0.7f};
    engine::Ref<CustomAnimationComponent> _customAnimator;
    WindowAnimationType _animationType = WindowAnimationType::Fade;
    float _animationDuration = DefaultDuration;
    engine::Vector3 _originalScale = engine::Vector3::One();
    engine::Tween _currentAnimation;
    std::shared_ptr<PendingEnd> _pendingEnd;
};

}  // namespace parlor
