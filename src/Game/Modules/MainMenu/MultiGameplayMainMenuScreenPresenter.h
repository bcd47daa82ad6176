#pragma once

#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Ui/Screens/MainMenuScreenPresenterBase.h"
#include "engine/core/Signal.h"

namespace parlor {

// The main-menu screen's presenter. Every set-up of the screen counts the day's login, when the
// streak can count it, takes part in the next personal event the schedule allows and shows a
// play button for each playable mini-game, which runs that game's PlayMinigameCommand; its
// settings button opens the main-menu settings.
class MultiGameplayMainMenuScreenPresenter : public MainMenuScreenPresenterBase<MultiGameplayMainMenuScreen> {
public:
    // Opened through the screen stack, which hands over the view.
    explicit MultiGameplayMainMenuScreenPresenter(ContextBase& context) : MainMenuScreenPresenterBase(context) {}

protected:
    void ConfigureView() override;
    // The menu has no single play button: the first playable game's.
    void ProceedPlayBtnClicked() override;

private:
    engine::Connection _scheduleUpdated;
};

}  // namespace parlor
