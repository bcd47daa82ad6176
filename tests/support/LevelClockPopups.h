#pragma once

#include <memory>

#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "support/OpenWindowsStub.h"

namespace parlor::test {

// What a level's clock hears of the HUD: the presenter's pop-up events and the screen stack's
// open windows, registered globally; a pop-up opens as a window and its event together.
struct LevelClockPopups {
    void Register() {
        ServiceLocator::Global().Register<GameMenuScreenPresenter>(presenter);
        ServiceLocator::Global().Register<IUiManagerService>(windows);
    }
    void OpenPopup() {
        ++windows->open;
        presenter.NotifyPopUpOpened();
    }
    void ClosePopup() {
        --windows->open;
        presenter.NotifyPopUpClosed();
    }

    GameMenuScreenPresenter presenter;
    std::shared_ptr<OpenWindowsStub> windows = std::make_shared<OpenWindowsStub>();
};

}  // namespace parlor::test
