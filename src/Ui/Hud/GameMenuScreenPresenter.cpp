#include "Ui/Hud/GameMenuScreenPresenter.h"

#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Hud/CtcTimerWidget.h"

namespace parlor {

CtcTimerWidget* GameMenuScreenPresenter::TimerWidget() const { return _timerWidget.Get(); }

void GameMenuScreenPresenter::SetTimerWidget(CtcTimerWidget* widget) { _timerWidget = engine::Ref<CtcTimerWidget>(widget); }

void GameMenuScreenPresenter::AddBoosterButton(BoosterButtonWidget& button) {
    _boosterButtons.emplace_back(&button);
    button.IsBlockedByGameView = _boosterLocks > 0;
}

BoosterButtonWidget* GameMenuScreenPresenter::GetButtonForBooster(const BoosterConfig* booster) const {
    if (!booster) return nullptr;
    for (const auto& button : _boosterButtons)
        if (button && button->Booster() == booster) return button.Get();
    return nullptr;
}

engine::Task<void> GameMenuScreenPresenter::BoosterConfirmationStarted(const BoosterConfig& booster) {
    TakeBoosterLock();
    _confirmationBubble = &booster;
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> GameMenuScreenPresenter::BoosterConfirmationEnded() {
    _confirmationBubble = nullptr;
    ReleaseBoosterLock();
    return engine::Task<void>::CompletedTask();
}

void GameMenuScreenPresenter::SetBoosterEffects(BoosterUiEffectsWidget* effects) {
    _boosterEffects = engine::Ref<BoosterUiEffectsWidget>(effects);
}

engine::Task<void> GameMenuScreenPresenter::ApplyBooster(const BoosterConfig& booster, const CommandResult& result,
                                                         bool lockBoosterUsage) {
    if (lockBoosterUsage) TakeBoosterLock();
    if (BoosterUiEffectsWidget* effects = _boosterEffects.Get()) return effects->ApplyBooster(booster, result);
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> GameMenuScreenPresenter::FinishBooster(const BoosterConfig& booster, bool lockBoosterUsage) {
    if (lockBoosterUsage) ReleaseBoosterLock();
    if (BoosterUiEffectsWidget* effects = _boosterEffects.Get()) return effects->FinishBooster(booster);
    return engine::Task<void>::CompletedTask();
}

void GameMenuScreenPresenter::TakeBoosterLock() {
    ++_boosterLocks;
    ApplyLockToButtons();
}

// Releases are paired with takes; a stray one must not leave the count below zero, where the next
// take would not lock.
void GameMenuScreenPresenter::ReleaseBoosterLock() {
    if (_boosterLocks > 0) --_boosterLocks;
    ApplyLockToButtons();
}

void GameMenuScreenPresenter::ApplyLockToButtons() const {
    for (const auto& button : _boosterButtons)
        if (button) button->IsBlockedByGameView = _boosterLocks > 0;
}

}  // namespace parlor
