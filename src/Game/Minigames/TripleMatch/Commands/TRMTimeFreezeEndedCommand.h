/*
 * Clears the frozen flag that the time freeze sets, which lets a later freeze pass its check. It
 * is refused with a reason when there is no container or no freeze to end.
 */
#pragma once

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMTimeFreezeEndedCommandResult : TRMPlainResult {};

// The end of a time freeze: the timer counts again.
class TRMTimeFreezeEndedCommand final
    : public TRMCommand<VTCommand<VTCommand<>::Params, VTCommand<>::Status, TRMTimeFreezeEndedCommandResult>> {
public:
    static constexpr const char* NotFrozenMessage = "Level timer is not frozen";

    using TRMCommand::TRMCommand;

protected:
    bool CanExecuteInternal(const Params&, Status& status) override {
        if (!_modelContainer) {
            status.ReasonMessage = NoContainerMessage;
            return false;
        }
        // Only the flag counts here, not whether the level is still playable, so a freeze can also
        // be ended after a loss or a win.
        if (_modelContainer->IsFrozen()) return true;
        status.ReasonMessage = NotFrozenMessage;
        return false;
    }
    void ExecuteInternal(const Params&, const Status&, Result&) override { _modelContainer->SetIsFrozen(false); }
};

PARLOR_COMMAND_EXTENSIONS(TRMTimeFreezeEndedCommand)

}  // namespace parlor::triplematch
