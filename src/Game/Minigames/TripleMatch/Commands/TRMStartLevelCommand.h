#pragma once

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMStartLevelCommandResult : TRMPlainResult {};

// Starts a timed level's clock, once; an untimed level has none to start.
class TRMStartLevelCommand final
    : public TRMCommand<VTCommand<VTCommand<>::Params, VTCommand<>::Status, TRMStartLevelCommandResult>> {
public:
    using TRMCommand::TRMCommand;

protected:
    bool CanExecuteInternal(const Params&, Status&) override {
        return _modelContainer && _modelContainer->IsTimeBasedLevel() && !_modelContainer->HasTimerStarted();
    }
    void ExecuteInternal(const Params&, const Status&, Result&) override { _modelContainer->SetHasTimerStarted(true); }
};

PARLOR_COMMAND_EXTENSIONS(TRMStartLevelCommand)

}  // namespace parlor::triplematch
