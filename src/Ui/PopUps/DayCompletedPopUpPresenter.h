#pragma once

#include <memory>

#include "Commands/ICommand.h"
#include "Ui/PopUps/DayCompletedPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"

namespace parlor {

// Shows the completed day (counted from 0); the button starts the opener's command.
class DayCompletedPopUpPresenter final : public ScreenPresenterBase<DayCompletedPopUpView> {
public:
    DayCompletedPopUpPresenter(ContextBase& context, int day, std::shared_ptr<ICommand> cmd);

    void ShowView(WindowCallbacks callbacks = {}) override;
    void Dispose() override;

protected:
    void BindUiEvents() override;

private:
    int _day;
    std::shared_ptr<ICommand> _cmd;
    engine::Connection _btnClicked;
};

}  // namespace parlor
