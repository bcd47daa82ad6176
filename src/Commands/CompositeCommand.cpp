#include "Commands/CompositeCommand.h"

namespace parlor {

bool CompositeCommand::CanExecute() {
    for (const auto& command : _commands)
        if (command && !command->CanExecute()) return false;
    return true;
}

engine::Task<void> CompositeCommand::ExecuteAsync() {
    // The children are held by the run, so a composite dropped by its owner still finishes.
    const std::vector<std::shared_ptr<ICommand>> commands = _commands;
    for (const auto& command : commands)
        if (command) co_await command->ExecuteAsync();
}

}  // namespace parlor
