#include "Ui/PopUps/ErrorPopUpPresenter.h"

#include "Extensions/CommandExtensions.h"

namespace parlor {

ErrorPopUpPresenter::ErrorPopUpPresenter(ContextBase& context, ErrorPopUpConfig config)
    : ScreenPresenterBase(context), _config(std::move(config)) {}

void ErrorPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    if (ErrorPopUpView* view = View())
        _clicked = view->OnBtnClicked.Connect([this] { CommandExtensions::StartCommand(_config.OnBtnClicked); });
}

void ErrorPopUpPresenter::ShowView(WindowCallbacks callbacks) {
    if (ErrorPopUpView* view = View()) view->Configure(_config.Title, _config.Description, _config.ButtonText);
    ScreenPresenterBase::ShowView(std::move(callbacks));
}

void ErrorPopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _clicked = {};
}

}  // namespace parlor
