/*
 * Connects the confirmation popup's two button signals to commands supplied by the caller. The
 * presenter shares ownership of both commands, so they live as long as it does.
 */
#include "Ui/PopUps/AreYouSurePopUpPresenter.h"

#include "Extensions/CommandExtensions.h"

namespace parlor {

AreYouSurePopUpPresenter::AreYouSurePopUpPresenter(ContextBase& context, std::shared_ptr<ICommand> onActionBtnClicked,
                                                   std::shared_ptr<ICommand> onCloseBtnClicked)
    : ScreenPresenterBase(context),
      _onActionBtnClicked(std::move(onActionBtnClicked)),
      _onCloseBtnClicked(std::move(onCloseBtnClicked)) {}

void AreYouSurePopUpPresenter::BindUiEvents() {
    // The base binds first, and without a view there is nothing to connect.
    ScreenPresenterBase::BindUiEvents();
    AreYouSurePopUpView* view = View();
    if (!view) return;
    _actionClicked = view->OnActionBtnClicked.Connect([this] { CommandExtensions::StartCommand(_onActionBtnClicked); });
    _closeClicked = view->OnCloseBtnClicked.Connect([this] { CommandExtensions::StartCommand(_onCloseBtnClicked); });
}

void AreYouSurePopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    // Both handlers capture this, so their connections are given up with the presenter.
    _actionClicked = {};
    _closeClicked = {};
}

}  // namespace parlor
