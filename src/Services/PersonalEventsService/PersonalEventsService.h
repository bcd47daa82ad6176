#pragma once

#include <exception>
#include <optional>
#include <typeindex>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Game/Modules/PersonalEvents/PersonalEventData.h"
#include "Game/Modules/PersonalEvents/StartPersonalEventCommand.h"
#include "Services/Satori/LiveOpsSession.h"
#include "Services/Satori/SatoriLiveEvent.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

class CommandService;
class GeneralPersonalEventDataProvider;
class IDateService;
class SatoriService;

// The personal-event schedule, read from the live-operations back end's live events, and the
// step that ends a finished event and joins the next one the schedule allows. Nothing of the
// schedule is stored; each run fetches it anew.
class PersonalEventsService final : public VTService<> {
public:
    PersonalEventsService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    // Set by the first fetch that read the live events; never cleared in the run.
    bool IsScheduleLoaded() const { return _isScheduleLoaded; }
    // A fetch started and not yet answered (its request may still wait for the request gate).
    bool IsFetching() const { return _isFetching; }
    // None until a fetch has read the live events.
    const PersonalEventSchedule& BackendEvents() const { return _backendEvents; }
    // After each fetch that read the live events.
    engine::Signal<> ScheduleUpdated;

    // Single flight: a call during a fetch completes at once. Without a session, or when the
    // request fails in any way (an error response included), the schedule stays as it was and is
    // not marked loaded, so the main menu fetches again. Otherwise the live events form a new
    // schedule; one whose payload or times do not read is logged and left out.
    engine::Task<void> FetchEventScheduleAsync();

    // Ends the first participating event (in the save's order) whose end can run; the ended run.
    std::optional<PersonalEventData> TryEndingNextEvent();
    // TryEndingNextEvent, then joins the first event config (in the config service's order;
    // with a filter, only configs of exactly that class) whose start can run; its result.
    std::optional<StartPersonalEventCommand::Result> ParticipateInNextEvent(
        std::optional<std::type_index> eventConfigTypeFilter = std::nullopt);

    // One run of a live event: the config its payload names under "config_uuid" and its active
    // window. Throws std::invalid_argument (or the payload's own error) when any of it does not read.
    static PersonalEventData ReadScheduleEntry(const SatoriLiveEvent& liveEvent);

private:
    engine::Task<void> Fetch();
    // The live events of the three days around the game clock.
    engine::Task<std::vector<SatoriLiveEvent>> RequestLiveEvents(const LiveOpsSession& session);
    // The runs that read, in order, as the new schedule; then loaded and ScheduleUpdated.
    void ReplaceSchedule(const std::vector<SatoriLiveEvent>& liveEvents);
    // The time-out, the used-up retries, the back end's error answer or the connection, logged.
    static void LogRequestFailure(const std::exception_ptr& failure);

    GeneralPersonalEventDataProvider* _generalPersonalEventDataProvider = nullptr;
    CommandService* _commandService = nullptr;
    SatoriService* _satoriService = nullptr;
    IDateService* _dateService = nullptr;
    PersonalEventSchedule _backendEvents;
    bool _isFetching = false;
    bool _isScheduleLoaded = false;
};

}  // namespace parlor
