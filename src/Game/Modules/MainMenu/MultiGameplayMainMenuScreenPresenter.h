#pragma once

#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/core/Signal.h"

namespace parlor {

// The main-menu screen's presenter. Every set-up of the screen counts the day's login, when the
// streak can count it, takes part in the next personal event the schedule allows and shows a
// play button for each playable mini-game, which runs that game's PlayMinigameCommand.
class MultiGameplayMainMenuScreenPresenter : public ScreenPresenterBase<MultiGameplayMainMenuScreen> {
public:
    using ScreenPresenterBase::ScreenPresenterBase;

protected:
    void ConfigureView() override;

private:
    engine::Connection _scheduleUpdated;
};

}  // namespace parlor
