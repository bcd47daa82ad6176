#pragma once

#include <utility>
#include <vector>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {

class BoosterButtonWidget;
class BoosterConfig;
class BoosterUiEffectsWidget;
class CtcTimerWidget;

// The in-level HUD as the game frame sees it, found in the game scene's locator. So far it
// carries the popup events, the countdown, the booster buttons with their shared lock, the
// confirmation bubble's state and the booster overlays; the HUD screen fills it in as it is built.
class GameMenuScreenPresenter {
public:
    using CommandResult = VTCommand<>::Result;

    engine::Signal<>& OnPopUpOpened() { return _popUpOpened; }
    engine::Signal<>& OnPopUpClosed() { return _popUpClosed; }

    // The HUD's countdown; null in levels without a timer (or once it was destroyed).
    CtcTimerWidget* TimerWidget() const;
    void SetTimerWidget(CtcTimerWidget* widget);

    // The HUD's buttons, in the order the HUD shows them; each shows the booster of its parameters.
    void AddBoosterButton(BoosterButtonWidget& button);
    // The first button of that booster; null when the HUD has none (or it was destroyed).
    BoosterButtonWidget* GetButtonForBooster(const BoosterConfig* booster) const;

    // While any lock is held, the booster buttons ignore taps that would use a booster.
    int BoosterLockCount() const { return _boosterLocks; }
    bool IsBoosterUsageLocked() const { return _boosterLocks > 0; }

    // Takes one lock and shows the confirmation bubble over the booster's button.
    engine::Task<void> BoosterConfirmationStarted(const BoosterConfig& booster);
    // Hides the bubble and releases one lock.
    engine::Task<void> BoosterConfirmationEnded();
    // The booster whose confirmation bubble is shown, or null.
    const BoosterConfig* ConfirmationBubbleBooster() const { return _confirmationBubble; }

    // Shows the booster's overlay for the command result that applied it; with the flag it also
    // takes one lock. `result` is read before the first wait only.
    engine::Task<void> ApplyBooster(const BoosterConfig& booster, const CommandResult& result, bool lockBoosterUsage);
    // Hides the overlay again; with the flag it releases one lock.
    engine::Task<void> FinishBooster(const BoosterConfig& booster, bool lockBoosterUsage);
    void SetBoosterEffects(BoosterUiEffectsWidget* effects);

    // Redraws what the HUD shows of the level (a new level was launched under it).
    void Refresh() { _refreshed.Emit(); }
    engine::Signal<>& OnRefreshed() { return _refreshed; }

    void NotifyPopUpOpened() { _popUpOpened.Emit(); }
    void NotifyPopUpClosed() { _popUpClosed.Emit(); }

private:
    void TakeBoosterLock();
    void ReleaseBoosterLock();
    void ApplyLockToButtons() const;

    engine::Signal<> _popUpOpened;
    engine::Signal<> _popUpClosed;
    engine::Signal<> _refreshed;
    engine::Ref<CtcTimerWidget> _timerWidget;
    std::vector<engine::Ref<BoosterButtonWidget>> _boosterButtons;
    engine::Ref<BoosterUiEffectsWidget> _boosterEffects;
    const BoosterConfig* _confirmationBubble = nullptr;
    int _boosterLocks = 0;
};

}  // namespace parlor
