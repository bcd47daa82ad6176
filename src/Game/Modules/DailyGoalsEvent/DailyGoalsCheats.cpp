/*
 * Carries out the debug commands for daily goals. The two completing ones work out how many wins a
 * goal still lacks and send them through ApplyDailyGoalsProgressCommand, so matching goals,
 * completion goals, rewards and reports follow as for real wins. The reset writes the model
 * directly and triggers none of that. Each command's check confirms that the container exists
 * before its execution uses it.
 */
#include "Game/Modules/DailyGoalsEvent/ApplyDailyGoalsProgressCommand.h"
#include "Game/Modules/DailyGoalsEvent/CheatCompleteDailyGoalCommand.h"
#include "Game/Modules/DailyGoalsEvent/CheatNearlyCompleteDailyGoalCommand.h"
#include "Game/Modules/DailyGoalsEvent/CheatResetDailyGoalsProgressCommand.h"
#include "Game/Modules/DailyGoalsEvent/DGECompleteGoalsGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEWinLevelGoalConfig.h"

namespace parlor {

namespace {

// Null both when the config is not loaded and when the goal is not a win goal, so callers need a
// single test.
const DGEWinLevelGoalConfig* WinGoal(ConfigService& configs, const DGEActiveGoalData& goal) {
    DGEGoalConfig* config = nullptr;
    return configs.TryGetConfig(goal.Config.Id(), config) ? dynamic_cast<const DGEWinLevelGoalConfig*>(config->Goal.get())
                                                          : nullptr;
}

// Runs the progress command with `amount` units of the goal's own kind, when it can run.
void AddUnits(CommandService& commands, const DGEWinLevelGoalConfig& goal, std::int32_t amount) {
    ExecuteIfAllowedNow(ApplyDailyGoalsProgressCommandExtensions::GetApplyDailyGoalsProgressCommand(
        commands, DGEWinLevelGoalConfig(goal.MinigameType, goal.AnyMinigame, amount)));
}

}  // namespace

void CheatCompleteDailyGoalCommand::Init(ContextBase& context) {
    DailyGoalsCommand::Init(context);
    _dgeDataProvider = &context.GetService<DGEDataProvider>();
}

bool CheatCompleteDailyGoalCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_dailyGoalsContainer) {
        status.ReasonMessage = NoEventMessage;
        return false;
    }
    // An empty id selects every goal, and also picks which message a refusal gives.
    const bool every = params.GoalToComplete.IsEmpty();
    for (const DGEActiveGoalData& goal : _dailyGoalsContainer->GoalsModel.GoalStates) {
        if (goal.IsComplete() || (!every && goal.Config.Id() != params.GoalToComplete)) continue;
        DGEGoalConfig* config = nullptr;
        const bool completion = _configService->TryGetConfig(goal.Config.Id(), config) &&
                                dynamic_cast<const DGECompleteGoalsGoalConfig*>(config->Goal.get());
        // Completion goals do not count as something to complete here, because units cannot
        // advance them; the progress command recounts them once win goals finish. Naming one by id
        // is refused as not found.
        if (!completion) return true;
    }
    status.ReasonMessage = every ? AllCompleteMessage : NotFoundMessage;
    return false;
}

void CheatCompleteDailyGoalCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    const bool every = params.GoalToComplete.IsEmpty();
    // By index: the progress command changes the goals as this walks them.
    for (std::size_t i = 0; i < _dailyGoalsContainer->GoalsModel.GoalStates.size(); ++i) {
        // Read afresh on each turn, since units sent for an earlier goal may have advanced this
        // one. If a TableSort goal took 5 wins, an any-mini-game goal asking for 8 now stands at 5
        // and needs only 3; one asking for 3 is already complete and is skipped.
        const DGEActiveGoalData goal = _dailyGoalsContainer->GoalsModel.GoalStates[i];
        const DGEWinLevelGoalConfig* win = WinGoal(*_configService, goal);
        if (goal.IsComplete() || !win || (!every && goal.Config.Id() != params.GoalToComplete)) continue;
        const std::int32_t remaining = _dgeDataProvider->GetGoalTarget(_dgeDataProvider->GetGoalConfig(goal)) - goal.Progress;
        // Sends the whole remainder as one unit, for example 3 for a goal at 2 of 5. Zero or
        // negative amounts are not sent, as they would add nothing or take progress away.
        if (remaining >= 1) AddUnits(*_commandService, *win, remaining);
    }
}

void CheatNearlyCompleteDailyGoalCommand::Init(ContextBase& context) {
    DailyGoalsCommand::Init(context);
    _dgeDataProvider = &context.GetService<DGEDataProvider>();
}

bool CheatNearlyCompleteDailyGoalCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_dailyGoalsContainer) {
        status.ReasonMessage = NoEventMessage;
        return false;
    }
    // Unlike in the completing command, an empty id does not mean every goal.
    if (params.GoalToNearlyComplete.IsEmpty()) {
        status.ReasonMessage = NoGoalMessage;
        return false;
    }
    for (const DGEActiveGoalData& goal : _dailyGoalsContainer->GoalsModel.GoalStates) {
        const DGEWinLevelGoalConfig* win = WinGoal(*_configService, goal);
        // The goal must be at least two wins short: 3 of 5 is accepted, 4 of 5 is refused, and a
        // goal asking for a single win never qualifies.
        if (!goal.IsComplete() && win && goal.Config.Id() == params.GoalToNearlyComplete && goal.Progress < win->Amount - 1)
            return true;
    }
    status.ReasonMessage = NotFoundMessage;
    return false;
}

void CheatNearlyCompleteDailyGoalCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    for (std::size_t i = 0; i < _dailyGoalsContainer->GoalsModel.GoalStates.size(); ++i) {
        const DGEActiveGoalData goal = _dailyGoalsContainer->GoalsModel.GoalStates[i];
        const DGEWinLevelGoalConfig* win = WinGoal(*_configService, goal);
        if (goal.IsComplete() || !win || goal.Config.Id() != params.GoalToNearlyComplete) continue;
        // A goal at 1 of 5 gets 5 - 1 - 1 = 3 and stops at 4. The same units also count for other
        // goals they match, which may complete and pay their rewards.
        const std::int32_t amount = win->Amount - goal.Progress - 1;
        if (amount >= 1) AddUnits(*_commandService, *win, amount);
    }
}

bool CheatResetDailyGoalsProgressCommand::CanExecuteInternal(const Params&, Status& status) {
    // A running event is enough, even if no goal has any progress to clear.
    if (_dailyGoalsContainer) return true;
    status.ReasonMessage = NoEventMessage;
    return false;
}

void CheatResetDailyGoalsProgressCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    for (DGEActiveGoalData& goal : _dailyGoalsContainer->GoalsModel.GoalStates) {
        // Progress and State are cleared together, because IsComplete looks only at State and the
        // progress command skips goals that are complete. A goal reset this way can complete again
        // and grant its reward again.
        goal.Progress = 0;
        goal.State = DGEGoalCompletionState::Incomplete;
    }
}

}  // namespace parlor
