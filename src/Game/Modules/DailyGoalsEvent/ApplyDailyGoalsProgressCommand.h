#pragma once

#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/DailyGoalsEvent/DGEActiveGoalData.h"
#include "Game/Modules/DailyGoalsEvent/DGEWinLevelGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsCommand.h"

namespace parlor {

class DGEDataProvider;
class DGEGoalConfig;

struct ApplyDailyGoalsProgressCommandParams {
    // The unit of progress: Amount wins of MinigameType.
    DGEWinLevelGoalConfig ProgressConfig;
    PARLOR_COMMAND_PARAMS(ApplyDailyGoalsProgressCommandParams, static_cast<int>(ProgressConfig.MinigameType),
                          ProgressConfig.AnyMinigame, ProgressConfig.Amount)
};

struct ApplyDailyGoalsProgressCommandResult : VTCommandResult<ApplyDailyGoalsProgressCommandParams> {
    // The goals the step advanced or completed, in the order it reached them.
    std::vector<DGEActiveGoalData> UpdatedGoals;
};

// Counts one unit of progress towards the running daily goals: advances and completes the
// matching win goals, then recounts the goals that ask for other goals, granting the reward of
// each goal that completes.
class ApplyDailyGoalsProgressCommand final
    : public DailyGoalsCommand<ApplyDailyGoalsProgressCommandParams, void, ApplyDailyGoalsProgressCommandResult> {
public:
    static constexpr const char* NoEventMessage = "No event running";
    static constexpr const char* EventOverMessage = "Event is over";
    static constexpr const char* NoGoalMessage = "No incomplete goal found for this progress";

    using DailyGoalsCommand::DailyGoalsCommand;
    void Init(ContextBase& context) override;

    // Whether the goal counts this unit: a win goal of the unit's mini-game or of any.
    static bool Matches(const DGEGoalConfig& goal, const DGEWinLevelGoalConfig& unit);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    // Reports the completed goal and grants its reward.
    void Reward(const DGEActiveGoalData& goal, const DGEGoalConfig& config, const Guid& eventConfigId, VTTimestamp start);

    DGEDataProvider* _dgeDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(ApplyDailyGoalsProgressCommand)

}  // namespace parlor
