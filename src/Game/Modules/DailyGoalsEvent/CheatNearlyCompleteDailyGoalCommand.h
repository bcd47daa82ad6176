#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsCommand.h"
#include "Utilities/Guid.h"

namespace parlor {

class DGEDataProvider;

struct CheatNearlyCompleteDailyGoalCommandParams {
    // The goal config's id.
    Guid GoalToNearlyComplete;
    PARLOR_COMMAND_PARAMS(CheatNearlyCompleteDailyGoalCommandParams, GoalToNearlyComplete)
};

// Debug: brings a win goal to one short of its target through the progress command. No game
// flow runs it.
class CheatNearlyCompleteDailyGoalCommand final : public DailyGoalsCommand<CheatNearlyCompleteDailyGoalCommandParams> {
public:
    static constexpr const char* NoEventMessage = "No event running";
    static constexpr const char* NoGoalMessage = "No goal specified";
    static constexpr const char* NotFoundMessage = "Goal not found, already complete, or already at nearly complete state";

    using DailyGoalsCommand::DailyGoalsCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    DGEDataProvider* _dgeDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(CheatNearlyCompleteDailyGoalCommand)

}  // namespace parlor
