#pragma once

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMWinLevelCommandResult : TRMPlainResult {};

// Once no objective is open: marks the level solved and runs the meta-game's level win, which
// ends the level and drops its container.
class TRMWinLevelCommand final
    : public TRMCommand<VTInternalCommand<VTCommand<>::Params, VTCommand<>::Status, TRMWinLevelCommandResult>> {
public:
    using TRMCommand::TRMCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(TRMWinLevelCommand)

}  // namespace parlor::triplematch
