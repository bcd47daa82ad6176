/*
 * Runs the life of one overlay. Init creates the cancellation source, ShowBoosterEffect activates
 * the object and waits out the appear, and HideBoosterEffect waits out the hide, disposes the
 * widget and destroys its object. Both waits go through WaitFrames, which turns a cancellation by
 * Dispose into a false result.
 */
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectWidget.h"

#include "Contexts/ContextBase.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/anim/Animator.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace parlor {

void BoosterUiEffectWidget::SetHideAnimation(engine::Animator* animator, std::string trigger) {
    _animator = engine::Ref<engine::Animator>(animator);
    _hideAnimationTrigger = std::move(trigger);
}

void BoosterUiEffectWidget::Init(ContextBase& context) {
    _cts = std::make_unique<engine::CancellationTokenSource>();
    _menuPresenter = &context.GetService<GameMenuScreenPresenter>();
}

void BoosterUiEffectWidget::Dispose() {
    VTWidget::Dispose();
    // The cancelled source is kept, so its token stays cancelled and a later WaitFrames returns
    // false at once.
    if (_cts) _cts->Cancel();
}

engine::CancellationToken BoosterUiEffectWidget::EffectToken() const { return _cts ? _cts->Token() : engine::CancellationToken{}; }

void BoosterUiEffectWidget::PlayHideAnimation() {
    if (engine::Animator* animator = _animator.Get(); animator && !_hideAnimationTrigger.empty())
        animator->SetTrigger(_hideAnimationTrigger);
}

engine::Task<bool> BoosterUiEffectWidget::WaitFrames(int frames) {
    engine::CancellationToken token = EffectToken();
    if (token.IsCancellationRequested()) co_return false;
    bool completed = true;
    try {
        // Frames become seconds at a fixed 60 a second, whatever the real frame rate: the default
        // appear of 30 frames lasts 0.5 s.
        co_await engine::Delay(frames / 60.0, false, token);
    } catch (const engine::OperationCanceledException&) {
        completed = false;
    }
    co_return completed;
}

engine::Task<void> BoosterUiEffectWidget::ShowBoosterEffect(const CommandResult& /*result*/) {
    GetGameObject().SetActive(true);
    PlayAppearAnimation();
    co_await WaitFrames(_appearDurationInFrames);
}

engine::Task<void> BoosterUiEffectWidget::HideBoosterEffect() {
    PlayHideAnimation();
    const bool completed = co_await WaitFrames(_hideDurationInFrames);
    // The wait's result is taken before this call, which cancels the token itself.
    Dispose();
    // A cut-short wait means the overlay was disposed already, as when its scene went.
    if (!completed) co_return;
    GetGameObject().SetActive(false);
    GetEngine().Destroy(&GetGameObject());
}

}  // namespace parlor
