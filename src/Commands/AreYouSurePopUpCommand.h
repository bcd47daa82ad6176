#pragma once

#include "Commands/CommandBase.h"

namespace parlor {

// Opens "AreYouSurePopUp" before leaving a level. Confirming closes it (waiting for the close),
// then quits the level without the quit popup: the abandon reports, the end of the playing level
// when one plays, and the main menu. Cancelling only closes it.
class AreYouSurePopUpCommand final : public CommandBase {
public:
    explicit AreYouSurePopUpCommand(ContextBase& context) : CommandBase(&context) {}

protected:
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override;
};

}  // namespace parlor
