/*
 * Builds both answers of the confirmation popup up front and hands them to its presenter; the
 * returned task is complete once the popup has been asked for, not once the player answers.
 */
#include "Commands/AreYouSurePopUpCommand.h"

#include <memory>

#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CompositeCommand.h"
#include "Commands/LevelQuitPopUpCommand.h"
#include "Contexts/ContextBase.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/AreYouSurePopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

engine::Task<void> AreYouSurePopUpCommand::ExecuteCommandAsync() {
    ContextBase* context = Context();
    // Without a context nothing opens, and the command still counts as completed.
    if (!context) return engine::Task<void>::CompletedTask();
    // The quit command ends the playing level itself, after its abandon reports, which must
    // still see the level.
    auto confirm = std::make_shared<CompositeCommand>(std::vector<std::shared_ptr<ICommand>>{
        CommandBase::Create<CloseTopWindowCommand>(true), CommandBase::Create<LevelQuitPopUpCommand>(*context, false)});
    // Nothing follows a cancel, so this close is not waited for.
    auto close = CommandBase::Create<CloseTopWindowCommand>(false);
    UiManagerService().OpenScreen(ScreenIds::AreYouSurePopUp,
                                  std::make_shared<AreYouSurePopUpPresenter>(*context, std::move(confirm), std::move(close)));
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
