#pragma once

#include <optional>
#include <typeindex>

#include "Framework/Vantor/Services/VTService.h"
#include "Game/Modules/PersonalEvents/PersonalEventData.h"
#include "Game/Modules/PersonalEvents/StartPersonalEventCommand.h"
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

    bool IsScheduleLoaded() const { return _isScheduleLoaded; }
    // None until a fetch has received the live events.
    const PersonalEventSchedule& BackendEvents() const { return _backendEvents; }
    // After each successful fetch.
    engine::Signal<> ScheduleUpdated;

    // At most one at a time: a call during a fetch joins it. Without a session the schedule
    // stays as it was; a live event whose payload or times do not read ends the fetch there,
    // keeping the runs read so far, without marking the schedule loaded.
    engine::Task<void> FetchEventScheduleAsync();
    int FetchesStarted() const { return _fetchesStarted; }

    // Ends the first participating event (in the save's order) whose end can run; the ended run.
    std::optional<PersonalEventData> TryEndingNextEvent();
    // TryEndingNextEvent, then joins the first event config (in the config service's order;
    // with a filter, only configs of exactly that class) whose start can run; its result.
    std::optional<StartPersonalEventCommand::Result> ParticipateInNextEvent(
        std::optional<std::type_index> eventConfigTypeFilter = std::nullopt);

    // None: the back end never answers.
    void SetAnswerDelay(std::optional<double> seconds) { _answerDelay = seconds; }

private:
    engine::Task<void> Fetch();

    GeneralPersonalEventDataProvider* _generalPersonalEventDataProvider = nullptr;
    CommandService* _commandService = nullptr;
    SatoriService* _satoriService = nullptr;
    IDateService* _dateService = nullptr;
    PersonalEventSchedule _backendEvents;
    bool _isScheduleLoaded = false;
    int _fetchesStarted = 0;
    engine::Task<void> _running;
    std::optional<double> _answerDelay = 0.0;
};

}  // namespace parlor
