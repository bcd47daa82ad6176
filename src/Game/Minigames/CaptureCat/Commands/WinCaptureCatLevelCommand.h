#pragma once

#include "Game/Minigames/CaptureCat/Commands/CaptureCatPlainResult.h"
#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"

namespace parlor::capturecat {

struct WinCaptureCatLevelCommandResult : CaptureCatPlainResult {};

// Once every block is Destroyed (the last destruction has played): runs the meta-game's level
// win, which ends the level and drops its container.
class WinCaptureCatLevelCommand final
    : public CtcLevelCommand<VTInternalCommand<VTCommand<>::Params, VTCommand<>::Status, WinCaptureCatLevelCommandResult>> {
public:
    using CtcLevelCommand::CtcLevelCommand;

protected:
    bool CanExecuteInternal(const Params&, Status&) override { return _modelContainer && _modelContainer->IsLevelSolvedAnimationWise(); }
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(WinCaptureCatLevelCommand)

}  // namespace parlor::capturecat
