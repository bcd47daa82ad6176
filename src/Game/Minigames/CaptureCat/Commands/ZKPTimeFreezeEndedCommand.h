/*
 * Lifts the freeze from the level's container once the freeze time is over, and refuses when there
 * is no freeze to lift.
 */
#pragma once

#include "Game/Minigames/CaptureCat/Commands/CaptureCatPlainResult.h"
#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"

namespace parlor::capturecat {

struct ZKPTimeFreezeEndedCommandResult : CaptureCatPlainResult {};

// The freeze timer ran out: the level clock may run again.
class ZKPTimeFreezeEndedCommand final
    : public CtcLevelCommand<VTCommand<VTCommand<>::Params, VTCommand<>::Status, ZKPTimeFreezeEndedCommandResult>> {
public:
    static constexpr const char* NotFrozenMessage = "Level timer is not frozen";

    using CtcLevelCommand::CtcLevelCommand;

protected:
    bool CanExecuteInternal(const Params&, Status& status) override {
        // The null test must stay first, as the container is dereferenced next. A missing
        // container gets the same message as a running clock.
        if (_modelContainer && _modelContainer->IsFrozen()) return true;
        status.ReasonMessage = NotFrozenMessage;
        return false;
    }
    // Uses the container unchecked, so it relies on CanExecuteInternal having accepted.
    void ExecuteInternal(const Params&, const Status&, Result&) override { _modelContainer->SetIsFrozen(false); }
};

PARLOR_COMMAND_EXTENSIONS(ZKPTimeFreezeEndedCommand)

}  // namespace parlor::capturecat
