#pragma once

#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"

namespace parlor::arrowsaway {

struct ARALoseLevelCommandResult : ARAPlainResult {};

// Out of attempts, or a timed level whose started clock has run out. A level already over is not
// lost again, so a time-out during the out-of-attempts loss starts no second lose flow.
class ARALoseLevelCommand final
    : public ARACommand<VTInternalCommand<VTCommand<>::Params, VTCommand<>::Status, ARALoseLevelCommandResult>> {
public:
    using ARACommand::ARACommand;

protected:
    bool CanExecuteInternal(const Params&, Status&) override {
        return _modelContainer && _modelContainer->CanPlay() && (_modelContainer->AttemptsLeft < 1 || _modelContainer->HasTimedOut());
    }
    void ExecuteInternal(const Params&, const Status&, Result&) override { _modelContainer->SetIsLevelFailed(true); }
};

PARLOR_COMMAND_EXTENSIONS(ARALoseLevelCommand)

}  // namespace parlor::arrowsaway
