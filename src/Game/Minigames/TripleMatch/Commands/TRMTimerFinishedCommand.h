#pragma once

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMTimerFinishedCommandResult : TRMPlainResult {};

// The level's loss on time: a timed level whose started timer ran out, or an untimed level
// still playable. A solved level is never also failed.
class TRMTimerFinishedCommand final
    : public TRMCommand<VTCommand<VTCommand<>::Params, VTCommand<>::Status, TRMTimerFinishedCommandResult>> {
public:
    using TRMCommand::TRMCommand;

protected:
    bool CanExecuteInternal(const Params&, Status& status) override {
        if (!_modelContainer) {
            status.ReasonMessage = NoContainerMessage;
            return false;
        }
        if (_modelContainer->IsLevelSolved()) return false;
        if (_modelContainer->IsTimeBasedLevel()) return _modelContainer->HasTimerStarted() && _modelContainer->IsOutOfTime();
        return _modelContainer->CanPlay();
    }
    void ExecuteInternal(const Params&, const Status&, Result&) override { _modelContainer->SetIsLevelFailed(true); }
};

PARLOR_COMMAND_EXTENSIONS(TRMTimerFinishedCommand)

}  // namespace parlor::triplematch
