#pragma once

#include <functional>
#include <optional>

#include "Services/UiManagerService/WindowAnimationType.h"
#include "Services/UiManagerService/WindowOptions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace parlor {

class ScreenAnimator;

// What every screen carries: its rect, fitted to the device's safe area when the component is
// created, its canvas and animator, and the animation type and duration of its shows and hides.
class UiScreenCommon : public engine::Component {
public:
    UiScreenCommon() { _receivesUpdates = false; }

    // Gives a screen template's root what every screen has: a rect stretched over its parent, a
    // canvas, and an animator fading a canvas group.
    static UiScreenCommon& AddTo(engine::GameObject& root);

    // Template set-up.
    void SetRt(engine::RectTransform* rt);
    void SetAnimator(ScreenAnimator* animator);
    void SetScreenCanvas(engine::Canvas* canvas);
    void SetSafeAreaBottomScale(float scale) { _safeAreaBottomScale = scale; }
    void SetShowAnimation(WindowAnimationType type, float duration) {
        _animationTypeShow = type;
        _animationDurationShow = duration;
    }
    void SetHideAnimation(WindowAnimationType type, float duration) {
        _animationTypeHide = type;
        _animationDurationHide = duration;
    }

    engine::RectTransform* Rt() const { return _rt.Get(); }
    engine::Canvas* Canvas() const { return _screenCanvas.Get(); }
    ScreenAnimator* Animator() const { return _animator.Get(); }

    // Options override the screen's own type and duration; `callback` runs when the animation
    // ends (at once without an animator).
    void Animate(bool isShow, const WindowOptions& options, std::function<void()> callback);
    void StopCurrentAnimation();
    void CompleteCurrentAnimation();
    void SetContentVisible(bool visible);

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> _rt;
    engine::Ref<ScreenAnimator> _animator;
    engine::Ref<engine::Canvas> _screenCanvas;
    float _safeAreaBottomScale = 1;
    WindowAnimationType _animationTypeShow = WindowAnimationType::Fade;
    float _animationDurationShow = 0.3f;
    WindowAnimationType _animationTypeHide = WindowAnimationType::None;
    float _animationDurationHide = 0.2f;
};

}  // namespace parlor
