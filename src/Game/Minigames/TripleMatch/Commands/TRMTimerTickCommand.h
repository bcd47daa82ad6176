#pragma once

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMTimerTickCommandParams {
    ITimerData::TimeSpan RemainingSeconds{};
    PARLOR_COMMAND_PARAMS(TRMTimerTickCommandParams, RemainingSeconds.count())
};

// The level timer's refresh of a started timed level's remaining time, while time is left; a
// time of zero or less is taken once and leaves the level out of time.
class TRMTimerTickCommand final : public TRMCommand<VTCommand<TRMTimerTickCommandParams>> {
public:
    using TRMCommand::TRMCommand;

protected:
    bool CanExecuteInternal(const Params&, Status&) override {
        return _modelContainer && _modelContainer->IsTimeBasedLevel() && _modelContainer->HasTimerStarted() &&
               !_modelContainer->IsOutOfTime();
    }
    void ExecuteInternal(const Params& params, const Status&, Result&) override {
        _modelContainer->SetRemainingTime(params.RemainingSeconds);
    }
};

PARLOR_COMMAND_EXTENSIONS(TRMTimerTickCommand)

}  // namespace parlor::triplematch
