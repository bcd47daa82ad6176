/*
 * Shows a message in a level flow popup and runs the command behind whichever button is tapped.
 * Both click connections lead to Press, which accepts one tap and ignores the rest through
 * _isPressed. The view's Focused signal clears that flag, so the buttons work again once the popup
 * regains focus.
 */
#include "Ui/PopUps/StandIns/StandInPopUpPresenter.h"

#include <utility>

#include "Commands/ICommand.h"
#include "Extensions/CommandExtensions.h"
#include "Services/UiManagerService/IUiManagerService.h"

namespace parlor {

StandInPopUpPresenter::StandInPopUpPresenter(ContextBase& context, std::string message, Button primary, Button secondary)
    : ScreenPresenterBase(context), _message(std::move(message)), _primary(std::move(primary)), _secondary(std::move(secondary)) {}

void StandInPopUpPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    if (LevelFlowPopUpView* view = View()) view->SetMessage(_message);
}

void StandInPopUpPresenter::BindUiEvents() {
    LevelFlowPopUpView* view = View();
    if (!view) return;
    _primaryClicked = view->OnPrimaryClicked.Connect([this] { Press(_primary); });
    _secondaryClicked = view->OnSecondaryClicked.Connect([this] { Press(_secondary); });
    _focused = view->Focused.Connect([this] { _isPressed = false; });
}

void StandInPopUpPresenter::Press(const Button& button) {
    if (_isPressed) return;
    _isPressed = true;
    // Copied: closing may dispose this presenter.
    std::shared_ptr<ICommand> command = button.command;
    // An empty button (no command, closeFirst false) just closes. A command with closeFirst false
    // starts with the popup still open; with closeFirst true the close is requested before the
    // start.
    if (button.closeFirst || !command)
        if (LevelFlowPopUpView* view = View(); view && UiManager()) UiManager()->CloseWindow(*view);
    if (command) CommandExtensions::StartCommand(std::move(command));
}

void StandInPopUpPresenter::Dispose() {
    // Dropped ahead of the base disposal, so no view signal can reach Press while that runs.
    _primaryClicked = {};
    _secondaryClicked = {};
    _focused = {};
    ScreenPresenterBase::Dispose();
}

}  // namespace parlor
