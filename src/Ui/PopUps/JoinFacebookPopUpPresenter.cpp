/*
 * Connects the popup's two buttons to the two commands it was built with: join starts one, close
 * starts the other. The connections are made in BindUiEvents and live until Dispose.
 */
#include "Ui/PopUps/JoinFacebookPopUpPresenter.h"

#include "Extensions/CommandExtensions.h"

namespace parlor {

JoinFacebookPopUpPresenter::JoinFacebookPopUpPresenter(ContextBase& context, std::shared_ptr<ICommand> cmdJoin,
                                                       std::shared_ptr<ICommand> cmdClose)
    : ScreenPresenterBase(context), _cmdJoin(std::move(cmdJoin)), _cmdClose(std::move(cmdClose)) {}

void JoinFacebookPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    JoinFacebookPopUpView* view = View();
    // Without a view there is nothing to connect, so neither command can be started from here.
    if (!view) return;
    _joinClicked = view->OnJoinBtnClicked.Connect([this] { CommandExtensions::StartCommand(_cmdJoin); });
    _closeClicked = view->OnBtnClicked.Connect([this] { CommandExtensions::StartCommand(_cmdClose); });
}

void JoinFacebookPopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    // Assigning an empty connection drops the old one.
    _joinClicked = {};
    _closeClicked = {};
}

}  // namespace parlor
