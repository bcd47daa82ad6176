/*
 * Builds the commands that level-end popups leave by: the shop command is started here, while the
 * main-menu command is handed back unstarted for the caller to run.
 */
#include "Ui/PopUps/LevelPopUpFlow.h"

#include "Commands/ChangeGameStateCommand.h"
#include "Commands/CommandBase.h"
#include "Commands/ShopPopUpCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"

namespace parlor {

void LevelPopUpFlow::OpenShop(ContextBase& context) {
    CommandExtensions::StartCommand(CommandBase::Create<ShopPopUpCommand>(context, nullptr));
}

std::shared_ptr<ICommand> LevelPopUpFlow::ChangeToMainMenu() { return std::make_shared<ChangeGameStateCommand>(GameStateType::Main); }

}  // namespace parlor
