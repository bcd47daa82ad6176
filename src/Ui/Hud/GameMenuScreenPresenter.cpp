#include "Ui/Hud/GameMenuScreenPresenter.h"

#include "Ui/Components/UiButton.h"
#include "Ui/Hud/CtcTimerWidget.h"

namespace parlor {

void GameMenuScreenPresenter::AddBoosterButton(const BoosterConfig& booster, UiButton& button) {
    _boosterButtons.emplace_back(&booster, engine::Ref<UiButton>(&button));
}

CtcTimerWidget* GameMenuScreenPresenter::TimerWidget() const { return _timerWidget.Get(); }

void GameMenuScreenPresenter::SetTimerWidget(CtcTimerWidget* widget) { _timerWidget = engine::Ref<CtcTimerWidget>(widget); }

UiButton* GameMenuScreenPresenter::GetButtonForBooster(const BoosterConfig* booster) const {
    if (!booster) return nullptr;
    for (const auto& [config, button] : _boosterButtons)
        if (config == booster && button) return button.Get();
    return nullptr;
}

}  // namespace parlor
