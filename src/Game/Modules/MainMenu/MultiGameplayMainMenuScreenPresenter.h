#pragma once

#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Ui/Screens/ScreenPresenterBase.h"

namespace parlor {

// The main-menu screen's presenter. Every set-up of the screen counts the day's login, when the
// streak can count it.
class MultiGameplayMainMenuScreenPresenter : public ScreenPresenterBase<MultiGameplayMainMenuScreen> {
public:
    using ScreenPresenterBase::ScreenPresenterBase;

protected:
    void ConfigureView() override;
};

}  // namespace parlor
