#include "Extensions/CommandExtensions.h"

#include "Commands/ICommand.h"

namespace parlor {

void CommandExtensions::ExecuteCommand(ICommand& command) {
    if (command.CanExecute()) command.ExecuteAsync().Forget();
}

}  // namespace parlor
