#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsCommand.h"
#include "Utilities/Guid.h"

namespace parlor {

class DGEDataProvider;

struct CheatCompleteDailyGoalCommandParams {
    // The goal config's id; empty for every goal.
    Guid GoalToComplete;
    PARLOR_COMMAND_PARAMS(CheatCompleteDailyGoalCommandParams, GoalToComplete)
};

// Debug: completes a win goal (or every one) through the progress command, so the units also
// advance the other goals they match and the rewards are granted. No game flow runs it.
class CheatCompleteDailyGoalCommand final : public DailyGoalsCommand<CheatCompleteDailyGoalCommandParams> {
public:
    static constexpr const char* NoEventMessage = "No event running";
    static constexpr const char* AllCompleteMessage = "All goals already complete";
    static constexpr const char* NotFoundMessage = "Specified goal not found or already complete";

    using DailyGoalsCommand::DailyGoalsCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    DGEDataProvider* _dgeDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(CheatCompleteDailyGoalCommand)

}  // namespace parlor
