/*
 * Decides whether the player can join a config's scheduled run now, then records the join. The
 * check picks the active run, puts it in the status and sets when the answer expires; execution
 * stores that same run without searching the schedule again. Run times are in the save's local
 * time, while the expiry is converted back to UTC. A daily-goals event also triggers its own start
 * command.
 */
#include "Game/Modules/PersonalEvents/StartPersonalEventCommand.h"

#include <chrono>
#include <typeinfo>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/DailyGoalsEvent/StartDailyGoalsEventCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"
#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"
#include "Game/Modules/PersonalEvents/PersonalEventConditionRules.h"
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {

void StartPersonalEventCommand::Init(ContextBase& context) {
    VTCommand::Init(context);
    _generalPersonalEventDataProvider = &context.GetService<GeneralPersonalEventDataProvider>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

bool StartPersonalEventCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!params.EventConfig) {
        status.ReasonMessage = NoConfigMessage;
        return false;
    }
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    const AbstractPersonalEventConfig& config = *params.EventConfig;
    // typeid on the reference gives the concrete config class, so another config of the same class
    // blocks the join too. A class without a registered provider throws here instead of being
    // refused.
    if (_generalPersonalEventDataProvider->IsParticipatingInEventType(typeid(config))) {
        status.ReasonMessage = AlreadyParticipatingMessage;
        return false;
    }
    if (config.IsDisabled) {
        status.ReasonMessage = DisabledMessage;
        return false;
    }
    const std::chrono::seconds offset(_gameMetaModelContainer->PersonalEventsModel.UtcOffsetSeconds);
    // With an offset of 7200 seconds, 22:30 UTC becomes 00:30 the next day, inside a run that
    // starts at that day's midnight.
    const VTTimestamp moment = VTTimestamp(status.ExecutionTime) + offset;
    if (!params.RunningEvents) {
        status.ReasonMessage = InvalidScheduleMessage;
        return false;
    }
    // The last active run in the list wins. The cached answer lapses when that run ends, or,
    // while none is active, when the next scheduled one begins.
    std::optional<VTTimestamp> nextStart;
    for (const PersonalEventData& run : *params.RunningEvents) {
        if (run.EventConfig.Id() != config.Id()) continue;
        if (run.IsActiveAt(moment))
            status.EventData = run;
        else if (moment < run.StartTime && (!nextStart || run.StartTime < *nextStart))
            nextStart = run.StartTime;
    }
    if (!status.EventData) {
        status.ReasonMessage = NotScheduledMessage;
        // If no later run of this config is listed either, ExpireTime is left as it was.
        if (nextStart) status.ExpireTime = *nextStart - offset;
        return false;
    }
    // Set before the conditions are tested, so a refusal by one of them carries the run's end as
    // well. At an offset of two hours, an end at 24:00 local expires at 22:00 UTC.
    status.ExpireTime = status.EventData->EndTime - offset;
    for (const PersonalEventConditionPtr& condition : config.Conditions) {
        std::string reason;
        if (!PersonalEventConditionRules::Evaluate(condition.get(), *_levelProgressionDataProvider, reason)) {
            status.ReasonMessage = std::move(reason);
            return false;
        }
    }
    return true;
}

// Relies on a status that passed the check, since EventData is dereferenced without a test.
void StartPersonalEventCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    _gameMetaModelContainer->PersonalEventsModel.ParticipatingEvents.push_back(*status.EventData);
    _analyticsService->TrackPersonalEventStarted(*params.EventConfig, *status.EventData);
    // The join is already stored and tracked at this point, and the outcome of the daily-goals
    // command isn't read.
    if (const auto* dailyGoals = dynamic_cast<const DGEEventConfig*>(params.EventConfig))
        ExecuteIfAllowedNow(StartDailyGoalsEventCommandExtensions::GetStartDailyGoalsEventCommand(*_commandService, dailyGoals,
                                                                                                  *status.EventData));
}

}  // namespace parlor
