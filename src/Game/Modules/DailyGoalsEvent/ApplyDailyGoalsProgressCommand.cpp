/*
 * Turns a unit of wins into goal progress in passes over the same GoalStates: matching win goals
 * advance first, then the finished goals are counted, then each open completion goal is set to
 * that count. The order matters, because a win goal finished by this unit must already be complete
 * when the count is taken. CanExecuteInternal has to pass first, since ExecuteInternal uses
 * _dailyGoalsContainer without a check.
 */
#include "Game/Modules/DailyGoalsEvent/ApplyDailyGoalsProgressCommand.h"

#include "Game/Modules/DailyGoalsEvent/DGECompleteGoalsGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {

namespace {
// Null for a goal of another kind, and also for a config without a goal part, as dynamic_cast
// passes a null pointer through.
const DGECompleteGoalsGoalConfig* CompletionGoal(const DGEGoalConfig& config) {
    return dynamic_cast<const DGECompleteGoalsGoalConfig*>(config.Goal.get());
}
}  // namespace

void ApplyDailyGoalsProgressCommand::Init(ContextBase& context) {
    DailyGoalsCommand::Init(context);
    _dgeDataProvider = &context.GetService<DGEDataProvider>();
}

bool ApplyDailyGoalsProgressCommand::Matches(const DGEGoalConfig& goal, const DGEWinLevelGoalConfig& unit) {
    // A completion goal fails this cast, so units never advance it directly. A TableSort unit
    // matches both a TableSort goal and an any-mini-game goal.
    const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(goal.Goal.get());
    return win && (win->AnyMinigame || win->MinigameType == unit.MinigameType);
}

bool ApplyDailyGoalsProgressCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_dailyGoalsContainer) {
        status.ReasonMessage = NoEventMessage;
        return false;
    }
    // Never negative: wins after the run's end but before the event was ended still count.
    if (!_dgeDataProvider->GetTimeUntilEventEnds(status.ExecutionTime)) {
        status.ReasonMessage = EventOverMessage;
        return false;
    }
    // One open matching goal is enough. The lookup does not throw, so a goal whose config is not
    // loaded is passed over.
    for (const DGEActiveGoalData& goal : _dailyGoalsContainer->GoalsModel.GoalStates) {
        DGEGoalConfig* config = nullptr;
        if (!goal.IsComplete() && _configService->TryGetConfig(goal.Config.Id(), config) &&
            Matches(*config, params.ProgressConfig))
            return true;
    }
    status.ReasonMessage = NoGoalMessage;
    return false;
}

void ApplyDailyGoalsProgressCommand::Reward(const DGEActiveGoalData& goal, const DGEGoalConfig& config,
                                            const Guid& eventConfigId, VTTimestamp start) {
    _analyticsService->TrackDailyGoalCompleted(goal, eventConfigId, start);
    ExecuteIfAllowedNow(AddResourcesCommandExtensions::GetAddResourcesCommand(
        *_commandService, ResourceCollection(config.Reward), ResourceChanged::Source::DailyGoalReward,
        std::optional<std::string>()));
}

void ApplyDailyGoalsProgressCommand::ExecuteInternal(const Params& params, const Status&, Result& result) {
    std::optional<PersonalEventData> event;
    _dgeDataProvider->IsParticipating(event);
    // Without an event to take part in, the reports carry the empty id and a default start time.
    const Guid eventConfigId = event ? event->EventConfig.Id() : Guid::Empty;
    const VTTimestamp start = event ? event->StartTime : VTTimestamp();
    auto& goals = _dailyGoalsContainer->GoalsModel.GoalStates;

    for (DGEActiveGoalData& goal : goals) {
        const DGEGoalConfig& config = _dgeDataProvider->GetGoalConfig(goal);
        if (goal.IsComplete() || !Matches(config, params.ProgressConfig)) continue;
        const std::int32_t previous = goal.Progress;
        goal.Progress += params.ProgressConfig.Amount;
        result.UpdatedGoals.push_back(goal);
        _analyticsService->TrackDailyGoalProgressUpdated(goal, previous, _dgeDataProvider->GetGoalTarget(config),
                                                         eventConfigId, start);
        // Not null here, because Matches has already made the same cast succeed. The test below is
        // >= as a unit may hold several wins: a goal at 2 of 3 given 4 completes at 6, and the
        // surplus is kept.
        const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(config.Goal.get());
        if (goal.Progress >= win->Amount) {
            goal.State = DGEGoalCompletionState::Complete;
            // The entry pushed above is a copy made while the goal was still incomplete, so it is
            // replaced to carry the new state.
            result.UpdatedGoals.back() = goal;
            Reward(goal, config, eventConfigId, start);
        }
    }

    std::int32_t others = 0, done = 0;
    for (const DGEActiveGoalData& goal : goals) {
        // Completion goals stay out of both counts, so they never count towards themselves or each
        // other.
        if (CompletionGoal(_dgeDataProvider->GetGoalConfig(goal))) continue;
        ++others;
        if (goal.IsComplete()) ++done;
    }
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        DGEActiveGoalData& goal = goals[i];
        const DGECompleteGoalsGoalConfig* completion = CompletionGoal(_dgeDataProvider->GetGoalConfig(goal));
        if (!completion || goal.IsComplete()) continue;
        const std::int32_t target = completion->AllGoals ? others : completion->GoalsToComplete;
        bool changed = goal.Progress != done;
        // Set rather than added, since it is a full recount. With 2 of 4 other goals done, a goal
        // asking for 3 shows 2 of 3 and an AllGoals one 2 of 4.
        goal.Progress = done;
        // A goal that asks for no goals at all completes too, and earns its reward like any other.
        if (done >= target) {
            goal.State = DGEGoalCompletionState::Complete;
            changed = true;
        }
        if (changed) listed.push_back(i);
    }
    // Rewards wait until every completion goal has its final progress and state, so no reward
    // command runs between those updates.
    for (std::size_t i : listed) {
        DGEActiveGoalData& goal = goals[i];
        if (goal.IsComplete()) Reward(goal, _dgeDataProvider->GetGoalConfig(goal), eventConfigId, start);
        result.UpdatedGoals.push_back(goal);
    }
}

}  // namespace parlor
