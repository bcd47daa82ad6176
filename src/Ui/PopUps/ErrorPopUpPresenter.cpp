/*
 * Copies the configured texts into the view before it is shown and starts the configured command
 * on a press. OpenNotice is the shortcut for a plain message: it builds a config with a close
 * command and hands a new presenter to the UI manager.
 */
#include "Ui/PopUps/ErrorPopUpPresenter.h"

#include <memory>
#include <utility>

#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CommandBase.h"
#include "Extensions/CommandExtensions.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

ErrorPopUpPresenter::ErrorPopUpPresenter(ContextBase& context, ErrorPopUpConfig config)
    : ScreenPresenterBase(context), _config(std::move(config)) {}

void ErrorPopUpPresenter::OpenNotice(ContextBase& context, std::string description) {
    auto* ui = ServiceLocator::Global().TryGet<IUiManagerService>();
    if (!ui) return;
    ErrorPopUpConfig config(NoticeTitle, std::move(description), NoticeButtonText, CommandBase::Create<CloseTopWindowCommand>(false));
    ui->OpenScreen(ScreenIds::ErrorPopUp, std::make_shared<ErrorPopUpPresenter>(context, std::move(config)));
}

void ErrorPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    // The lambda captures `this` and reads _config at press time, so the presenter has to outlive
    // the connection, which Dispose resets.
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
