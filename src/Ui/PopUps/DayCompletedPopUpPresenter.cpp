/*
 * Passes the day to the view before the base class shows it, and connects the view's button to the
 * command supplied by the opener. The connection made in BindUiEvents is held until Dispose resets
 * it.
 */
#include "Ui/PopUps/DayCompletedPopUpPresenter.h"

#include <utility>

#include "Extensions/CommandExtensions.h"

namespace parlor {

DayCompletedPopUpPresenter::DayCompletedPopUpPresenter(ContextBase& context, int day, std::shared_ptr<ICommand> cmd)
    : ScreenPresenterBase(context), _day(day), _cmd(std::move(cmd)) {}

void DayCompletedPopUpPresenter::ShowView(WindowCallbacks callbacks) {
    if (DayCompletedPopUpView* view = View()) view->Configure(_day);
    ScreenPresenterBase::ShowView(std::move(callbacks));
}

void DayCompletedPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    if (DayCompletedPopUpView* view = View())
        _btnClicked = view->OnBtnClicked.Connect([command = _cmd] {
            // The lambda owns a copy of the shared pointer rather than using `this`; with a null
            // command a press does nothing.
            if (command) CommandExtensions::StartCommand(command);
        });
}

void DayCompletedPopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _btnClicked = {};
}

}  // namespace parlor
