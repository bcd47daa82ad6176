/*
 * Carries out the shows and hides of UiScreen by choosing a type and duration and passing them to
 * the ScreenAnimator. AddTo builds and links the parts on a template's root, and Awake fits the
 * rect to the safe area. The parts are held as Refs and tested at each use, so a missing animator
 * does not stop a transition from ending.
 */
#include "Services/UiManagerService/UiScreenCommon.h"

#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void UiScreenCommon::SetRt(engine::RectTransform* rt) { _rt = rt; }
void UiScreenCommon::SetAnimator(ScreenAnimator* animator) { _animator = animator; }
void UiScreenCommon::SetScreenCanvas(engine::Canvas* canvas) { _screenCanvas = canvas; }

UiScreenCommon& UiScreenCommon::AddTo(engine::GameObject& root) {
    engine::RectTransform* rect = root.EnsureRectTransform();
    rect->StretchToParent();
    auto* canvas = root.AddComponent<engine::Canvas>();
    auto* group = root.AddComponent<engine::CanvasGroup>();
    auto* animator = root.AddComponent<ScreenAnimator>();
    animator->SetCanvasGroup(group);
    auto* common = root.AddComponent<UiScreenCommon>();
    common->SetRt(rect);
    common->SetAnimator(animator);
    common->SetScreenCanvas(canvas);
    return *common;
}

void UiScreenCommon::Awake() {
    engine::RectTransform* rt = _rt.Get();
    if (!rt) return;
    const auto& safeArea = ServiceLocatorExtensions::GetService<SafeAreaService>(*this);
    rt->SetOffsetMax(safeArea.OffsetMax());
    // The scale multiplies the whole lower-left offset: at 0.5 an offset of (0, 40) becomes (0,
    // 20). The upper-right offset is never scaled.
    rt->SetOffsetMin(safeArea.OffsetMin() * _safeAreaBottomScale);
}

void UiScreenCommon::Animate(bool isShow, const WindowOptions& options, std::function<void()> callback) {
    // Type and duration fall back separately: a show given only a duration of 0.5 keeps the
    // screen's own type.
    const WindowAnimationType type = options.AnimationType.value_or(isShow ? _animationTypeShow : _animationTypeHide);
    const float duration = options.AnimationDuration.value_or(isShow ? _animationDurationShow : _animationDurationHide);
    ScreenAnimator* animator = _animator.Get();
    if (!animator) {
        // The callback must still run, because UiScreen leaves its animating state there. Calling
        // an empty std::function would throw, hence the test.
        if (callback) callback();
        return;
    }
    animator->Animate(type, isShow, duration, std::move(callback), true);
}

void UiScreenCommon::StopCurrentAnimation() {
    if (ScreenAnimator* animator = _animator.Get()) animator->StopCurrentAnimation();
}

void UiScreenCommon::CompleteCurrentAnimation() {
    if (ScreenAnimator* animator = _animator.Get()) animator->CompleteCurrentAnimation();
}

void UiScreenCommon::SetContentVisible(bool visible) {
    // Visibility goes through the animator; without one the call does nothing.
    if (ScreenAnimator* animator = _animator.Get()) animator->SetVisible(visible);
}

}  // namespace parlor
