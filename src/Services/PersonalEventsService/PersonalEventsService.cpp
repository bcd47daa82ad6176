/*
 * Fetches the schedule of personal events from the live-operations service, turns each live event
 * into a run with a start and an end, and starts and ends runs through commands. A fetch goes from
 * session to request to a new schedule, which replaces the former one and is then announced by a
 * signal. A failed request is logged and leaves the former schedule in place. Starting an event
 * hands the current schedule to the start command, while ending one works from the participating
 * events of the data provider.
 */
#include "Services/PersonalEventsService/PersonalEventsService.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"
#include "Game/Modules/PersonalEvents/EndPersonalEventCommand.h"
#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"
#include "Services/CommandService/CommandService.h"
#include "Services/DateService/IDateService.h"
#include "Services/Satori/LiveOpsRequestException.h"
#include "Services/Satori/SatoriService.h"
#include "engine/async/CancellationToken.h"
#include "Schemas/GeneratedCode/DailyGoalsSchema.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

namespace {

// Whole Unix seconds within the years a time stamp holds (1 to 9999).
VTTimestamp ReadUnixSeconds(const std::string& text) {
    constexpr std::int64_t TicksPerSecond = 10'000'000;
    std::int64_t seconds = 0;
    // from_chars skips no blanks and stops at the first character that is no digit, so the end is
    // compared too: "12a" stops before the "a" and is refused. A number too large for 64 bits
    // comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("'" + text.substr(0, 40) + "' is not a time in Unix seconds");
    // Compared in seconds, before the multiplication, so the ticks below cannot overflow.
    // "1700000000" passes and becomes 17,000,000,000,000,000 ticks.
    if (seconds < VTTimestamp::MinTicksSinceEpoch / TicksPerSecond || seconds > VTTimestamp::MaxTicksSinceEpoch / TicksPerSecond)
        throw std::invalid_argument("'" + text + "' is outside the years 1 to 9999");
    return VTTimestamp(seconds * TicksPerSecond);
}

// Floor rounds towards the past on both sides of 1970: half a second before the epoch gives "-1",
// where truncation would give "0".
std::string PersonalEventsUnixSeconds(VTTimestamp::DateTime time) {
    return std::to_string(std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
}

}  // namespace

PersonalEventData PersonalEventsService::ReadScheduleEntry(const SatoriLiveEvent& liveEvent) {
    const DailyGoalsSchema payload = DailyGoalsSchema::FromJson(liveEvent.Value);
    // The uuid is optional in the payload, so it must be checked before it is dereferenced below.
    if (!payload.ConfigUuid)
        throw std::invalid_argument("the live event's payload names no \"config_uuid\"");
    PersonalEventData run;
    run.EventConfig = AbstractPersonalEventConfigReference(SerializableGuid(*payload.ConfigUuid));
    run.StartTime = ReadUnixSeconds(liveEvent.ActiveStartTimeSec);
    run.EndTime = ReadUnixSeconds(liveEvent.ActiveEndTimeSec);
    return run;
}

void PersonalEventsService::Init(ContextBase& context) {
    // A context without the game's providers (a harness) has no events to run.
    _generalPersonalEventDataProvider = context.TryGetService<GeneralPersonalEventDataProvider>();
    // These lookups may also yield null, so the methods below test the pointers before they rely
    // on them.
    _commandService = context.TryGetService<CommandService>();
    _satoriService = context.TryGetService<SatoriService>();
    _dateService = context.TryGetService<IDateService>();
}

engine::Task<void> PersonalEventsService::FetchEventScheduleAsync() {
    // A completed task here does not mean that the schedule has arrived; a caller that needs it
    // waits for ScheduleUpdated. The flag is set before the coroutine is created, so a second call
    // finds it set while the first one is suspended.
    if (_isFetching) return engine::Task<void>::CompletedTask();
    _isFetching = true;
    return Fetch();
}

engine::Task<void> PersonalEventsService::Fetch() {
    // Only awaits here, the work in plain functions: g++ 12 mishandles temporaries of larger
    // expressions in coroutines.
    std::vector<SatoriLiveEvent> liveEvents;
    try {
        std::optional<LiveOpsSession> session;
        // Without the service the session stays empty and takes the same way out as a failed
        // sign-in.
        if (_satoriService) {
            auto sessionRequest = _satoriService->GetSessionAsync();
            session = co_await sessionRequest;
        }
        if (!session) {
            ELog::LogError("[PersonalEvents] FetchEventScheduleAsync skipped: no session (offline or auth failure)");
            // Each early exit clears the flag itself; if one left it set, later fetches would
            // return at once without asking.
            _isFetching = false;
            co_return;
        }
        auto request = RequestLiveEvents(*session);
        // The request was given a reference to the session, which lives in this block of the
        // coroutine and so outlasts the await.
        liveEvents = co_await request;
    } catch (...) {
        LogRequestFailure(std::current_exception());
        _isFetching = false;
        co_return;
    }
    ReplaceSchedule(liveEvents);
}

engine::Task<std::vector<SatoriLiveEvent>> PersonalEventsService::RequestLiveEvents(const LiveOpsSession& session) {
    constexpr std::chrono::hours HalfWindow{36};
    // The game clock is preferred and the service's own clock stands in without it. The service is
    // not null here, since the session came from it. With a now of noon on the 10th, the window
    // runs from midnight at the start of the 9th to midnight at the end of the 11th.
    const VTTimestamp::DateTime now =
        _dateService ? _dateService->UtcNow() : std::chrono::time_point_cast<VTTimestamp::Ticks>(_satoriService->UtcNow());
    return _satoriService->GetLiveEventsAsync(session, 3, 20, PersonalEventsUnixSeconds(now - HalfWindow),
                                              PersonalEventsUnixSeconds(now + HalfWindow));
}

void PersonalEventsService::ReplaceSchedule(const std::vector<SatoriLiveEvent>& liveEvents) {
    // A run that does not read costs only itself: the rest still form the schedule.
    auto schedule = std::make_shared<std::vector<PersonalEventData>>();
    for (const SatoriLiveEvent& liveEvent : liveEvents) {
        try {
            schedule->push_back(ReadScheduleEntry(liveEvent));
        } catch (const std::exception& e) {
            ELog::LogError(std::string("[PersonalEvents] FetchEventScheduleAsync skipped a live event: ") + e.what());
        }
    }
    // The list is built apart and swapped in whole, so a reader never sees it half filled. An
    // answer without live events still counts as loaded and gives an empty schedule.
    _backendEvents = std::move(schedule);
    _isScheduleLoaded = true;
    _isFetching = false;
    // Emitted last, so a handler finds the new schedule in place and may start another fetch from
    // within the signal.
    ScheduleUpdated.Emit();
}

void PersonalEventsService::LogRequestFailure(const std::exception_ptr& failure) {
    try {
        // Rethrown so that the catch clauses can sort the failure by its type; the pointer must
        // hold an exception.
        std::rethrow_exception(failure);
    } catch (const LiveOpsRequestException& e) {
        switch (e.GetKind()) {
            case LiveOpsRequestException::Kind::TimedOut:
                ELog::LogError(std::string("[PersonalEvents] FetchEventScheduleAsync timed out: ") + e.what());
                return;
            case LiveOpsRequestException::Kind::Canceled:
                ELog::LogError(std::string("[PersonalEvents] FetchEventScheduleAsync exhausted retries: ") + e.what() + " | inner: " +
                               ExceptionMessage(e.Inner()));
                return;
            case LiveOpsRequestException::Kind::ErrorResponse:
                ELog::LogError("[PersonalEvents] FetchEventScheduleAsync HTTP " + std::to_string(e.HttpStatusCode()) + ": " + e.what());
                return;
            case LiveOpsRequestException::Kind::Transport:
                // Leaves the switch for the connection error logged below it, while the other
                // kinds have returned by then.
                break;
        }
        ELog::LogError(std::string("[PersonalEvents] FetchEventScheduleAsync connection error: ") + e.what());
    } catch (const engine::OperationCanceledException& e) {
        ELog::LogError(std::string("[PersonalEvents] FetchEventScheduleAsync exhausted retries: ") + e.what() + " | inner: ");
    } catch (...) {
        ELog::LogError("[PersonalEvents] FetchEventScheduleAsync connection error: " + ExceptionMessage(failure));
    }
}

std::optional<PersonalEventData> PersonalEventsService::TryEndingNextEvent() {
    if (!_generalPersonalEventDataProvider || !_commandService) return std::nullopt;
    // A copy: the end removes from the list being walked.
    const std::vector<PersonalEventData> participating = _generalPersonalEventDataProvider->GetAllParticipatingEvents();
    for (const PersonalEventData& event : participating) {
        // An event whose config does not resolve is passed over and stays among the participating
        // ones.
        AbstractPersonalEventConfig* config = event.EventConfig.Get();
        if (!config) continue;
        auto& end = EndPersonalEventCommandExtensions::GetEndPersonalEventCommand(*_commandService, config);
        if (!end.CanExecute()) continue;
        std::optional<PersonalEventData> ended;
        // The first end that can run settles the call, so one call ends at most one event. The
        // result stays empty if the callback has not run by the time Execute returns.
        end.Execute([&](const EndPersonalEventCommand::Result& result, const CommandContext&) { ended = result.EventData; });
        return ended;
    }
    return std::nullopt;
}

std::optional<StartPersonalEventCommand::Result> PersonalEventsService::ParticipateInNextEvent(
    std::optional<std::type_index> eventConfigTypeFilter) {
    // Runs before the configs are walked, so the start commands are checked against the state
    // after the end. The ended run is not passed on to the caller, who must call
    // TryEndingNextEvent directly to learn of it.
    TryEndingNextEvent();
    if (!_generalPersonalEventDataProvider || !_commandService) return std::nullopt;
    for (const AbstractPersonalEventConfig* config : _generalPersonalEventDataProvider->GetAllEventConfigs()) {
        // typeid of the dereferenced pointer gives the object's real class, so a config derived
        // from the filter's class does not match.
        if (eventConfigTypeFilter && std::type_index(typeid(*config)) != *eventConfigTypeFilter) continue;
        // The schedule is null until a fetch has succeeded and is handed over as it is; CanExecute
        // then decides whether the event may start.
        auto& start = StartPersonalEventCommandExtensions::GetStartPersonalEventCommand(*_commandService, config,
                                                                                        _backendEvents);
        if (!start.CanExecute()) continue;
        std::optional<StartPersonalEventCommand::Result> started;
        start.Execute([&](const StartPersonalEventCommand::Result& result, const CommandContext&) { started = result; });
        return started;
    }
    return std::nullopt;
}

}  // namespace parlor
