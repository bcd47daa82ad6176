#include "Commands/AreYouSurePopUpCommand.h"

#include <memory>

#include "Commands/ActionCommand.h"
#include "Commands/AsyncCommand.h"
#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CompositeCommand.h"
#include "Commands/LevelFlowSteps.h"
#include "Contexts/ContextBase.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/AreYouSurePopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

void AreYouSurePopUpCommand::ResolveServices() {
    if (ContextBase* context = Context()) _commandService = &context->GetService<CommandService>();
}

engine::Task<void> AreYouSurePopUpCommand::ExecuteCommandAsync() {
    ContextBase* context = Context();
    if (!context || !_commandService) return engine::Task<void>::CompletedTask();
    CommandService* commands = _commandService;
    auto endLevel = std::make_shared<ActionCommand>([commands] {
        auto& end = EndMinigameCommandExtensions::GetEndMinigameCommand(*commands);
        if (end.CanExecute()) end.Execute();
    });
    auto confirm = std::make_shared<CompositeCommand>(std::vector<std::shared_ptr<ICommand>>{
        CommandBase::Create<CloseTopWindowCommand>(true), endLevel,
        std::make_shared<AsyncCommand>([] { return LevelFlowSteps::BackToMainMenu(); })});
    auto close = CommandBase::Create<CloseTopWindowCommand>(false);
    UiManagerService().OpenScreen(ScreenIds::AreYouSurePopUp,
                                  std::make_shared<AreYouSurePopUpPresenter>(*context, std::move(confirm), std::move(close)));
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
