#pragma once

#include <memory>

namespace parlor {

class ICommand;

class CommandExtensions {
public:
    // Starts the command without waiting for it when it can execute; nothing otherwise. A failure
    // of the started command is logged when it ends. The command must outlive its execution.
    static void ExecuteCommand(ICommand& command);
    // The same, holding the command until its execution has ended.
    static void ExecuteCommand(std::shared_ptr<ICommand> command);
    // What a popup button does with the command its opener gave: starts it without asking
    // CanExecute and without waiting, holding it until it has run; a failure is logged.
    static void StartCommand(std::shared_ptr<ICommand> command);
};

}  // namespace parlor
