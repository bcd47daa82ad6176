#pragma once

#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"

namespace parlor::arrowsaway {

struct ARAStartTimerCommandResult : ARAPlainResult {};

// The first executed tap of a timed level starts its clock; refused on an untimed level, once
// started, and on a level that is over.
class ARAStartTimerCommand final
    : public ARACommand<VTCommand<VTCommand<>::Params, VTCommand<>::Status, ARAStartTimerCommandResult>> {
public:
    using ARACommand::ARACommand;

protected:
    bool CanExecuteInternal(const Params&, Status&) override {
        return _modelContainer && _modelContainer->CanPlay() && _modelContainer->IsTimeBasedLevel() && !_modelContainer->HasTimerStarted() &&
               _modelContainer->RemainingTime() > ITimerData::TimeSpan::zero();
    }
    void ExecuteInternal(const Params&, const Status&, Result&) override { _modelContainer->SetHasTimerStarted(true); }
};

PARLOR_COMMAND_EXTENSIONS(ARAStartTimerCommand)

}  // namespace parlor::arrowsaway
