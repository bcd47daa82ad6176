#pragma once

#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"

namespace parlor::arrowsaway {

struct ARAWinLevelCommandResult : ARAPlainResult {};

// Once the grid is empty: marks the level solved and runs the meta-game's level win.
class ARAWinLevelCommand final
    : public ARACommand<VTInternalCommand<VTCommand<>::Params, VTCommand<>::Status, ARAWinLevelCommandResult>> {
public:
    using ARACommand::ARACommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(ARAWinLevelCommand)

}  // namespace parlor::arrowsaway
