#pragma once

#include "Commands/CommandBase.h"

namespace parlor {

class CommandService;

// Opens "AreYouSurePopUp" before leaving a level. Confirming closes it (waiting for the close),
// ends the playing level when one plays, and goes back to the main menu; cancelling only closes
// it.
class AreYouSurePopUpCommand final : public CommandBase {
public:
    explicit AreYouSurePopUpCommand(ContextBase& context) : CommandBase(&context) {}

protected:
    void ResolveServices() override;
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override;

private:
    CommandService* _commandService = nullptr;
};

}  // namespace parlor
