/*
 * Puts a new run of a config straight into the save's participating events and, for a daily-goals
 * config, goes on to that event's own start command. The check refuses a missing config, a missing
 * save or a second event of the same class, so execution can use both pointers without testing
 * them again.
 */
#include "Game/Modules/PersonalEvents/CheatForceStartPersonalEventCommand.h"

#include <chrono>
#include <typeinfo>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/DailyGoalsEvent/StartDailyGoalsEventCommand.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"
#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"

namespace parlor {

void CheatForceStartPersonalEventCommand::Init(ContextBase& context) {
    VTCommand::Init(context);
    _generalPersonalEventDataProvider = &context.GetService<GeneralPersonalEventDataProvider>();
}

bool CheatForceStartPersonalEventCommand::CanExecuteInternal(const Params& params, Status& status) {
    // Tested first because the typeid below dereferences the pointer.
    if (!params.EventConfig) {
        status.ReasonMessage = NoConfigMessage;
        return false;
    }
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    // typeid of the dereferenced pointer yields the object's actual class, so a run under a
    // different config of the same class also blocks this one.
    if (_generalPersonalEventDataProvider->IsParticipatingInEventType(typeid(*params.EventConfig))) {
        status.ReasonMessage = AlreadyParticipatingMessage;
        return false;
    }
    return true;
}

void CheatForceStartPersonalEventCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    PersonalEventData run;
    // The debug run starts at the plain UTC time, without the save's offset.
    run.StartTime = VTTimestamp(status.ExecutionTime);
    // With DurationSeconds 3600, a run started at 12:00 ends at 13:00; with 0 it ends the moment
    // it starts.
    run.EndTime = run.StartTime + std::chrono::seconds(params.EventConfig->DurationSeconds);
    run.EventConfig = AbstractPersonalEventConfigReference(SerializableGuid(params.EventConfig->Id()));
    _gameMetaModelContainer->PersonalEventsModel.ParticipatingEvents.push_back(run);
    // Other kinds are done once the run is in the list. The cast also accepts configs derived from
    // DGEEventConfig, and the start command is given the same run that was just stored.
    if (const auto* dailyGoals = dynamic_cast<const DGEEventConfig*>(params.EventConfig))
        ExecuteIfAllowedNow(
            StartDailyGoalsEventCommandExtensions::GetStartDailyGoalsEventCommand(*_commandService, dailyGoals, run));
}

}  // namespace parlor
