#pragma once

#include <memory>
#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace parlor {

class BoosterConfig;
class GameMenuScreenPresenter;

// One on-screen booster overlay: a timed appear, a timed hide that ends with the overlay's object
// destroyed, and hooks for the animations of derived overlays. Disposing it cuts a running wait
// short.
class BoosterUiEffectWidget : public VTWidget<VoidType> {
public:
    using CommandResult = VTCommand<>::Result;

    // The booster this overlay shows; set by the HUD's effects container from its template entry.
    const BoosterConfig* BoosterDefinition() const { return _boosterConfig; }
    void SetBoosterDefinition(const BoosterConfig* config) { _boosterConfig = config; }
    // The running mini-game's board widget, given by the container before the show.
    void SetGameWidget(VTView<>* gameWidget) { _gameWidget = engine::Ref<VTView<>>(gameWidget); }

    void SetAppearDurationInFrames(int frames) { _appearDurationInFrames = frames; }
    void SetHideDurationInFrames(int frames) { _hideDurationInFrames = frames; }
    void SetHideAnimation(engine::Animator* animator, std::string trigger);

    // `result` is the command result that applied the booster; it is read before the first wait
    // only, as the caller's reference lasts no longer.
    virtual engine::Task<void> ShowBoosterEffect(const CommandResult& result);
    virtual engine::Task<void> HideBoosterEffect();

protected:
    void Init(ContextBase& context) override;
    void Dispose() override;
    void OnParamsChanged() override {}

    virtual void PlayAppearAnimation() {}
    virtual void PlayHideAnimation();

    // Waits that many frames at 60 a second; false when the overlay was disposed meanwhile.
    engine::Task<bool> WaitFrames(int frames);

    GameMenuScreenPresenter* MenuPresenter() const { return _menuPresenter; }
    VTView<>* GameWidget() const { return _gameWidget.Get(); }
    engine::CancellationToken EffectToken() const;

private:
    const BoosterConfig* _boosterConfig = nullptr;
    int _appearDurationInFrames = 30;
    int _hideDurationInFrames = 0;
    engine::Ref<engine::Animator> _animator;
    std::string _hideAnimationTrigger;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    engine::Ref<VTView<>> _gameWidget;
    GameMenuScreenPresenter* _menuPresenter = nullptr;
};

}  // namespace parlor
