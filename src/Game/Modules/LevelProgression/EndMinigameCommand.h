#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

// Closes the playing level: the games that keep their level in a container of their own lose
// it, then the playing entry is cleared. The mini-game, its index in the sequence and the
// attempt count stay.
class EndMinigameCommand final : public GameMetaCommand<VTCommand<>::Params> {
public:
    static constexpr const char* NoLevelPlayingMessage = "No level playing";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(EndMinigameCommand)

}  // namespace parlor
