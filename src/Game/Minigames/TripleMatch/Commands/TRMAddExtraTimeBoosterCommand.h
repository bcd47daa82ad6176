#pragma once

#include <chrono>
#include <cstdint>

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMAddExtraTimeBoosterCommandParams {
    std::int32_t ExtraSeconds = 0;
    PARLOR_COMMAND_PARAMS(TRMAddExtraTimeBoosterCommandParams, ExtraSeconds)
};

// The play-on after a timed level ran out of time: adds the seconds to what is left (zero or
// below) and makes the level playable again.
class TRMAddExtraTimeBoosterCommand final : public TRMCommand<VTCommand<TRMAddExtraTimeBoosterCommandParams>> {
public:
    using TRMCommand::TRMCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status&) override {
        return _modelContainer && _modelContainer->IsLevelFailed() && _modelContainer->IsTimeBasedLevel() &&
               _modelContainer->HasTimerStarted() && _modelContainer->IsOutOfTime() && params.ExtraSeconds > 0;
    }
    void ExecuteInternal(const Params& params, const Status&, Result&) override {
        _modelContainer->SetRemainingTime(_modelContainer->RemainingTime() +
                                          std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::seconds(params.ExtraSeconds)));
        _modelContainer->SetIsLevelFailed(false);
    }
};

PARLOR_COMMAND_EXTENSIONS(TRMAddExtraTimeBoosterCommand)

}  // namespace parlor::triplematch
