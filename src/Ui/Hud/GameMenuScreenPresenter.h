#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {

class BoosterConfig;
class CtcTimerWidget;
class UiButton;

// The in-level HUD as the game frame sees it, found in the game scene's locator. So far it
// carries the popup events, the countdown and the HUD's booster buttons; the HUD screen fills it in as it is
// built.
class GameMenuScreenPresenter {
public:
    engine::Signal<>& OnPopUpOpened() { return _popUpOpened; }
    engine::Signal<>& OnPopUpClosed() { return _popUpClosed; }

    // The HUD's countdown; null in levels without a timer (or once it was destroyed).
    CtcTimerWidget* TimerWidget() const;
    void SetTimerWidget(CtcTimerWidget* widget);

    // The HUD's buttons, in the order the HUD shows them.
    void AddBoosterButton(const BoosterConfig& booster, UiButton& button);
    // The first button of that booster; null when the HUD has none (or it was destroyed).
    UiButton* GetButtonForBooster(const BoosterConfig* booster) const;

    void NotifyPopUpOpened() { _popUpOpened.Emit(); }
    void NotifyPopUpClosed() { _popUpClosed.Emit(); }

private:
    engine::Signal<> _popUpOpened;
    engine::Signal<> _popUpClosed;
    engine::Ref<CtcTimerWidget> _timerWidget;
    std::vector<std::pair<const BoosterConfig*, engine::Ref<UiButton>>> _boosterButtons;
};

}  // namespace parlor
