/*
 * Passes the remaining time it is given to the model container. The command itself neither counts
 * down nor checks for zero, and it is refused while there is no container.
 */
#pragma once

#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"

namespace parlor::arrowsaway {

struct ARAUpdateTimerCommandParams {
    ITimerData::TimeSpan RemainingTime{};
    // The macro is handed the duration's raw tick count, so that number is in TimeSpan's own unit.
    PARLOR_COMMAND_PARAMS(ARAUpdateTimerCommandParams, RemainingTime.count())
};

// The level timer's tick: writes the time left.
class ARAUpdateTimerCommand final : public ARACommand<VTCommand<ARAUpdateTimerCommandParams>> {
public:
    using ARACommand::ARACommand;

protected:
    bool CanExecuteInternal(const Params&, Status&) override { return _modelContainer != nullptr; }
    void ExecuteInternal(const Params& params, const Status&, Result&) override { _modelContainer->SetRemainingTime(params.RemainingTime); }
};

PARLOR_COMMAND_EXTENSIONS(ARAUpdateTimerCommand)

}  // namespace parlor::arrowsaway
