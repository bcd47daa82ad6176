/*
 * Adds resume and give up to the bindings the base makes; both act through commands, so the
 * presenter does not touch the window itself.
 */
#include "Ui/PopUps/Settings/GameMenuSettingsPopUpPresenter.h"

#include <memory>
#include <vector>

#include "Commands/AreYouSurePopUpCommand.h"
#include "Commands/CompositeCommand.h"

namespace parlor {

void GameMenuSettingsPopUpPresenter::BindUiEvents() {
    SettingsPopUpPresenterBase::BindUiEvents();
    GameMenuSettingsPopUp* view = View();
    if (!view) return;
    Bind(view->OnResumeBtnClicked, [] { CommandExtensions::ExecuteCommand(CommandBase::Create<CloseTopWindowCommand>(false)); });
    Bind(view->OnGiveUpBtnClicked, [this] {
        // The confirmation command is built from the context, so without one the tap does nothing
        // and the popup stays open.
        if (!HasContext()) return;
        CommandExtensions::ExecuteCommand(std::make_shared<CompositeCommand>(std::vector<std::shared_ptr<ICommand>>{
            CommandBase::Create<CloseTopWindowCommand>(true), CommandBase::Create<AreYouSurePopUpCommand>(Context())}));
    });
}

}  // namespace parlor
