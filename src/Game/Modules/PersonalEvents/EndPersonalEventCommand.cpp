/*
 * Ends a participating event whose time is up, removes it from the save and reports it to
 * analytics. The check compares the current time, shifted by the save's UTC offset, with the
 * stored end. EndEvent does the removal without looking at the time, which lets the forced end
 * share it; each caller then sends its own report with its own trigger.
 */
#include "Game/Modules/PersonalEvents/EndPersonalEventCommand.h"

#include <chrono>
#include <stdexcept>
#include <typeinfo>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsEventModelContainer.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"
#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void EndPersonalEventCommand::Init(ContextBase& context) {
    VTCommand::Init(context);
    _generalPersonalEventDataProvider = &context.GetService<GeneralPersonalEventDataProvider>();
}

bool EndPersonalEventCommand::CanExecuteInternal(const Params& params, Status& status) {
    // The order matters: the null tests short-circuit before typeid dereferences the config.
    if (!params.EventConfig || !_gameMetaModelContainer ||
        !_generalPersonalEventDataProvider->IsParticipatingInEventType(typeid(*params.EventConfig))) {
        status.ReasonMessage = NotParticipatingMessage;
        return false;
    }
    const PersonalEventData* event = _generalPersonalEventDataProvider->GetParticipatingEvent(*params.EventConfig);
    // The participating event of this class is another config's: a caller's mistake, logged by
    // the framework as the check's error.
    if (!event)
        throw std::logic_error("The participating " + params.EventConfig->ToString() +
                               " event runs under another config");
    const std::chrono::seconds offset(_gameMetaModelContainer->PersonalEventsModel.UtcOffsetSeconds);
    // The stored end is compared on the save's shifted clock. With an offset of 7200 seconds and
    // an end of 18:00, a check at 15:30 UTC gives 17:30 and is refused; at 16:00 UTC it gives
    // 18:00 and passes.
    const VTTimestamp moment = VTTimestamp(status.ExecutionTime) + offset;
    if (moment < event->EndTime) {
        status.ReasonMessage = NotEndedMessage;
        // Subtracting the offset brings the end back to the clock of ExecutionTime: 18:00 becomes
        // 16:00 UTC in that example.
        status.ExpireTime = event->EndTime - offset;
        return false;
    }
    return true;
}

void EndPersonalEventCommand::ExecuteInternal(const Params& params, const Status&, Result& result) {
    result.EventData = EndEvent(*params.EventConfig);
    // EndEvent may find nothing to remove, and then no end is reported.
    if (result.EventData)
        _analyticsService->TrackPersonalEventEnded(*params.EventConfig, *result.EventData,
                                                   PersonalEventEndTrigger::Expired);
}

std::optional<PersonalEventData> EndPersonalEventCommand::EndEvent(const AbstractPersonalEventConfig& config) {
    // Tested here too, because EndEvent is public and can be called without this command's check.
    if (!_gameMetaModelContainer) return std::nullopt;
    auto& events = _gameMetaModelContainer->PersonalEventsModel.ParticipatingEvents;
    for (auto it = events.begin(); it != events.end(); ++it) {
        if (it->EventConfig.Id() != config.Id()) continue;
        // Copied before the erase, which invalidates the iterator; the copy serves both the report
        // and the return value.
        PersonalEventData ended = *it;
        const bool dailyGoals = dynamic_cast<const DGEEventConfig*>(&config) != nullptr;
        if (dailyGoals) _analyticsService->TrackDailyGoalsEventEnded(ended);
        events.erase(it);
        // Comes after the daily-goals report, which needs the goals still in place. This test
        // takes exactly DGEEventConfig, while the cast above also accepts derived classes.
        if (typeid(config) == typeid(DGEEventConfig)) _containerService->DestroyContainer<DailyGoalsEventModelContainer>();
        return ended;
    }
    return std::nullopt;
}

}  // namespace parlor
