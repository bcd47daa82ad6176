#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsCommand.h"

namespace parlor {

// Debug: every goal back to no progress and incomplete; rewards granted stay, nothing is
// reported. No game flow runs it.
class CheatResetDailyGoalsProgressCommand final : public DailyGoalsCommand<VTCommand<>::Params> {
public:
    static constexpr const char* NoEventMessage = "No event running";

    using DailyGoalsCommand::DailyGoalsCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(CheatResetDailyGoalsProgressCommand)

}  // namespace parlor
