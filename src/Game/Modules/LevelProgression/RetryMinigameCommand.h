#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

// Ends the playing level and starts the same mini-game's next one. It refuses unless both can
// run, so a retry that could not start again never ends the level it would replace.
class RetryMinigameCommand final : public GameMetaCommand<VTCommand<>::Params> {
public:
    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(RetryMinigameCommand)

}  // namespace parlor
