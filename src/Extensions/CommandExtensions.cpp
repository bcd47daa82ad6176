/*
 * Starts commands as tasks nobody awaits; the shared-pointer overloads ignore null.
 */
#include "Extensions/CommandExtensions.h"

#include "Commands/ICommand.h"

#include "engine/async/Task.h"

namespace parlor {

namespace {
// The by-value parameter lives in the coroutine's frame, which keeps the command alive until
// ExecuteAsync has finished.
engine::Task<void> RunHolding(std::shared_ptr<ICommand> command) { co_await command->ExecuteAsync(); }
}  // namespace

void CommandExtensions::ExecuteCommand(ICommand& command) {
    if (command.CanExecute()) command.ExecuteAsync().Forget();
}

void CommandExtensions::ExecuteCommand(std::shared_ptr<ICommand> command) {
    if (command && command->CanExecute()) RunHolding(std::move(command)).Forget();
}

void CommandExtensions::StartCommand(std::shared_ptr<ICommand> command) {
    if (command) RunHolding(std::move(command)).Forget();
}

}  // namespace parlor
