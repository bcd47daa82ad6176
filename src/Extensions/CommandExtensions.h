#pragma once

namespace parlor {

class ICommand;

class CommandExtensions {
public:
    // Starts the command without waiting for it when it can execute; nothing otherwise. A failure
    // of the started command is logged when it ends. The command must outlive its execution.
    static void ExecuteCommand(ICommand& command);
};

}  // namespace parlor
