#pragma once

#include <chrono>
#include <cstdint>

#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"

namespace parlor::arrowsaway {

struct ARAAddExtraTimeCommandParams {
    std::int32_t ExtraSeconds = 0;
    PARLOR_COMMAND_PARAMS(ARAAddExtraTimeCommandParams, ExtraSeconds)
};

struct ARAAddExtraTimeCommandResult : VTCommandResult<ARAAddExtraTimeCommandParams> {};

// The extra-time booster, bought or given by a play-on: adds the seconds to a timed level. It
// re-opens a level lost on time only; a level out of attempts stays lost.
class ARAAddExtraTimeCommand final : public ARACommand<VTInternalCommand<ARAAddExtraTimeCommandParams, VTCommand<>::Status, ARAAddExtraTimeCommandResult>> {
public:
    using ARACommand::ARACommand;

protected:
    bool CanExecuteInternal(const Params& params, Status&) override {
        return _modelContainer && !_modelContainer->IsLevelSolved() && _modelContainer->IsTimeBasedLevel() && params.ExtraSeconds > 0;
    }
    void ExecuteInternal(const Params& params, const Status&, Result&) override {
        _modelContainer->SetRemainingTime(_modelContainer->RemainingTime() +
                                          std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::seconds(params.ExtraSeconds)));
        if (_modelContainer->AttemptsLeft >= 1 && !_modelContainer->HasTimedOut()) _modelContainer->SetIsLevelFailed(false);
    }
};

PARLOR_COMMAND_EXTENSIONS(ARAAddExtraTimeCommand)

}  // namespace parlor::arrowsaway
