#pragma once

#include "Game/Minigames/CaptureCat/Commands/CaptureCatPlainResult.h"
#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"

namespace parlor::capturecat {

struct LoseCaptureCatLevelCommandResult : CaptureCatPlainResult {};

// A timed level whose started clock ran out with a block still live. It changes nothing: its
// caller's listener hands the loss (out of time) to the game manager.
class LoseCaptureCatLevelCommand final
    : public CtcLevelCommand<VTInternalCommand<VTCommand<>::Params, VTCommand<>::Status, LoseCaptureCatLevelCommandResult>> {
public:
    using CtcLevelCommand::CtcLevelCommand;

protected:
    bool CanExecuteInternal(const Params&, Status&) override { return _modelContainer && _modelContainer->IsLevelFailed(); }
    void ExecuteInternal(const Params&, const Status&, Result&) override {}
};

PARLOR_COMMAND_EXTENSIONS(LoseCaptureCatLevelCommand)

}  // namespace parlor::capturecat
