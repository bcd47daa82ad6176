/*
 * Builds the popup's texts and button command into one config and opens the error popup; with the
 * context gone nothing opens and the task still completes.
 */
#include "Commands/ShowErrorPopUpCommand.h"

#include <memory>

#include "Commands/CloseTopWindowCommand.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/ErrorPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

engine::Task<void> ShowErrorPopUpCommand::ExecuteCommandAsync() {
    if (ContextBase* context = Context()) {
        // False here, where the commands that go on after a close pass true to wait for it.
        ErrorPopUpConfig config(Title, Description, ButtonText, CommandBase::Create<CloseTopWindowCommand>(false));
        UiManagerService().OpenScreen(ScreenIds::ErrorPopUp, std::make_shared<ErrorPopUpPresenter>(*context, std::move(config)));
    }
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
