#pragma once

#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Core/Boosters/FreezeBoosterUiEffectTemplate.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Components/BoosterUiEffects/MinigameBoosterUiEffectWidgetBase.h"
#include "Ui/Hud/CtcTimerWidget.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/Logging/ELog.h"
#include "engine/anim/Animator.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

// The time-freeze booster's overlay, for a game whose board widget is T: snow bursts from the
// booster's button and flies to the HUD timer; when the first flake arrives the board looks
// frozen, the device gives its freeze cue and the timer turns icy. It only shows the freeze; the
// game's freeze command stops the clock. Without a HUD timer or a button for the booster there
// is nowhere to fly, and the overlay shows nothing.
template <class T>
class FreezeBoosterUiEffectWidget : public MinigameBoosterUiEffectWidgetBase<T> {
public:
    using CommandResult = BoosterUiEffectWidget::CommandResult;
    static constexpr const char* IsActiveParameter = "IsActive";

    // Registers a template under `key` that makes an overlay of this type (or of TEffect, a
    // game's own derived one).
    template <class TEffect = FreezeBoosterUiEffectWidget>
    static void RegisterTemplate(engine::TemplateRegistry& templates, const std::string& key) {
        templates.Register(key, [](engine::GameObject& root) {
            const FreezeBoosterUiEffectTemplate::Parts parts = FreezeBoosterUiEffectTemplate::Build(root);
            root.AddComponent<TEffect>()->SetParts(parts);
        });
    }

    void SetParts(const FreezeBoosterUiEffectTemplate::Parts& parts) {
        _freezeAnimator = engine::Ref<engine::Animator>(parts.freezeAnimator);
        _container = engine::Ref<engine::UiParticleEmitter>(parts.container);
        _snowLines = engine::Ref<engine::UiParticleEmitter>(parts.snowLines);
    }

    // No HUD timer or no button for this booster: the overlay shows nothing.
    bool IsSkipped() const { return _skipped; }
    bool IsEffectApplied() const { return _applied; }

    engine::Task<void> ShowBoosterEffect(const CommandResult& result) override {
        if (_skipped) return engine::Task<void>::CompletedTask();
        if (engine::UiParticleEmitter* container = _container.Get()) {
            container->GetGameObject().SetActive(true);
            container->Play();
            if (engine::UiParticleEmitter* lines = _snowLines.Get()) lines->Play();
        }
        return BoosterUiEffectWidget::ShowBoosterEffect(result);
    }

    engine::Task<void> HideBoosterEffect() override {
        _hiding = true;
        if (engine::Animator* animator = _freezeAnimator.Get()) animator->SetBool(IsActiveParameter, false);
        if (CtcTimerWidget* timer = _timerWidget.Get()) timer->StopFreezeEffect();
        return BoosterUiEffectWidget::HideBoosterEffect();
    }

protected:
    void Init(ContextBase& context) override {
        BoosterUiEffectWidget::Init(context);
        _hapticsService = &context.GetService<IHapticsService>();
        _applied = false;
        _hiding = false;
        _snowLineFinished.Disconnect();
        GameMenuScreenPresenter* hud = this->MenuPresenter();
        CtcTimerWidget* timer = hud->TimerWidget();
        BoosterButtonWidget* button = hud->GetButtonForBooster(this->BoosterDefinition());
        _skipped = !timer || !button || !_snowLines || !_container;
        if (_skipped) {
            ELog::LogError(std::string("[FreezeBoosterUiEffectWidget] No ") + (!timer ? "HUD timer" : "HUD button") +
                             " for the freeze effect of " +
                             (this->BoosterDefinition() ? this->BoosterDefinition()->Name() : std::string("no booster")) +
                             ": it is skipped");
            return;
        }
        _timerWidget = engine::Ref<CtcTimerWidget>(timer);
        _snowLineFinished = _snowLines->ParticleFinished().Connect([this] { OnSnowLineFinished(); });
        _snowLines->attractorTarget = engine::Ref<engine::Transform>(&timer->GetGameObject().GetTransform());
        _container->GetGameObject().GetTransform().SetPosition(button->GetGameObject().GetTransform().Position());
    }

    void Dispose() override {
        BoosterUiEffectWidget::Dispose();
        _snowLineFinished.Disconnect();
        if (engine::UiParticleEmitter* container = _container.Get()) {
            container->Stop();
            if (engine::UiParticleEmitter* lines = _snowLines.Get()) lines->Stop();
            container->GetGameObject().SetActive(false);
        }
        if (engine::Animator* animator = _freezeAnimator.Get()) animator->GetGameObject().SetActive(false);
    }

    // Runs once the frozen look is on.
    virtual void OnEffectApplied() {}

    CtcTimerWidget* HudTimer() const { return _timerWidget.Get(); }

private:
    void OnSnowLineFinished() {
        if (_applied || _hiding) return;
        _applied = true;
        ApplyFrozenLook().Forget();
    }

    engine::Task<void> ApplyFrozenLook() {
        engine::Animator* animator = _freezeAnimator.Get();
        if (animator) animator->GetGameObject().SetActive(true);
        // The animator starts afresh when activated; the parameter is set once it has.
        const bool waited = co_await this->WaitFrames(1);
        if (!waited || _hiding) co_return;
        if ((animator = _freezeAnimator.Get())) animator->SetBool(IsActiveParameter, true);
        if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::FreezeBoosterActivated);
        if (CtcTimerWidget* timer = _timerWidget.Get()) timer->PlayFreezeEffect();
        OnEffectApplied();
    }

    engine::Ref<engine::Animator> _freezeAnimator;
    engine::Ref<engine::UiParticleEmitter> _container;
    engine::Ref<engine::UiParticleEmitter> _snowLines;
    IHapticsService* _hapticsService = nullptr;
    engine::Ref<CtcTimerWidget> _timerWidget;
    engine::Connection _snowLineFinished;
    bool _skipped = false;
    bool _applied = false;
    bool _hiding = false;
};

}  // namespace parlor
