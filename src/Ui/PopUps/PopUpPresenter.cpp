/*
 * Connects a PopUpView to its PopUpConfig: the texts go to the view when it is shown, and the
 * view's two signals start the configured commands until Dispose.
 */
#include "Ui/PopUps/PopUpPresenter.h"

#include <stdexcept>

#include "Extensions/CommandExtensions.h"

namespace parlor {

PopUpPresenter::PopUpPresenter(ContextBase& context, PopUpConfig config)
    : ScreenPresenterBase(context), _config(std::move(config)) {
    // Checks the member, because the parameter has already been moved from. Failing here lets the
    // click handlers use both commands without a null test.
    if (!_config.OnCloseBtnClicked || !_config.OnPlayBtnClicked)
        throw std::invalid_argument("[PopUpPresenter] Both button commands are required");
}

void PopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    PopUpView* view = View();
    if (!view) return;
    _closeClicked = view->OnCloseBtnClicked.Connect([this] { CommandExtensions::StartCommand(_config.OnCloseBtnClicked); });
    _playClicked = view->OnPlayBtnClicked.Connect([this] { CommandExtensions::StartCommand(_config.OnPlayBtnClicked); });
}

void PopUpPresenter::ShowView(WindowCallbacks callbacks) {
    // Texts are set before the base shows the view, so it does not appear with empty buttons.
    if (PopUpView* view = View())
        view->Configure(_config.Title, _config.Description, _config.PlayButtonText, _config.CloseButtonText);
    ScreenPresenterBase::ShowView(std::move(callbacks));
}

void PopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _closeClicked = {};
    _playClicked = {};
}

}  // namespace parlor
