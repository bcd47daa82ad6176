#include "Services/PersonalEventsService/PersonalEventsService.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"
#include "Game/Modules/PersonalEvents/EndPersonalEventCommand.h"
#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"
#include "Services/CommandService/CommandService.h"
#include "Services/DateService/IDateService.h"
#include "Services/Satori/SatoriService.h"
#include "Schemas/GeneratedCode/DailyGoalsSchema.h"
#include "Utilities/SimulatedAnswer.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

namespace {

VTTimestamp ReadUnixSeconds(const std::string& text) {
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("'" + text + "' is not a time in Unix seconds");
    return VTTimestamp(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
}

PersonalEventData ReadLiveEvent(const SatoriLiveEvent& liveEvent) {
    const DailyGoalsSchema payload = DailyGoalsSchema::FromJson(liveEvent.Value);
    if (!payload.ConfigUuid)
        throw std::invalid_argument("the live event's payload names no \"config_uuid\"");
    PersonalEventData run;
    run.EventConfig = AbstractPersonalEventConfigReference(SerializableGuid(*payload.ConfigUuid));
    run.StartTime = ReadUnixSeconds(liveEvent.ActiveStartTimeSec);
    run.EndTime = ReadUnixSeconds(liveEvent.ActiveEndTimeSec);
    return run;
}

}  // namespace

void PersonalEventsService::Init(ContextBase& context) {
    // A context without the game's providers (a harness) has no events to run.
    _generalPersonalEventDataProvider = context.TryGetService<GeneralPersonalEventDataProvider>();
    _commandService = context.TryGetService<CommandService>();
    _satoriService = context.TryGetService<SatoriService>();
    _dateService = context.TryGetService<IDateService>();
}

engine::Task<void> PersonalEventsService::FetchEventScheduleAsync() {
    if (_running.IsValid() && !_running.IsCompleted()) return _running;
    ++_fetchesStarted;
    _running = Fetch();
    return _running;
}

engine::Task<void> PersonalEventsService::Fetch() {
    co_await SimulatedAnswer::Wait(_answerDelay);
    if (!_satoriService) co_return;
    auto sessionRequest = _satoriService->GetSessionAsync();
    const auto session = co_await sessionRequest;
    if (!session) {
        ELog::LogError("[PersonalEvents] FetchEventScheduleAsync skipped: no session (offline or auth failure)");
        co_return;
    }
    std::optional<std::vector<SatoriLiveEvent>> liveEvents;
    try {
        const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(_satoriService->UtcNow().time_since_epoch()).count();
        constexpr std::int64_t HalfWindowSec = 36 * 3600;
        auto request = _satoriService->GetLiveEventsAsync(*session, 3, 20, std::to_string(now - HalfWindowSec), std::to_string(now + HalfWindowSec));
        liveEvents = co_await request;
    } catch (const std::exception& e) {
        ELog::LogError(std::string("[PersonalEvents] FetchEventScheduleAsync connection error: ") + e.what());
        co_return;
    }
    auto schedule = std::make_shared<std::vector<PersonalEventData>>();
    _backendEvents = schedule;
    for (const SatoriLiveEvent& liveEvent : *liveEvents) {
        try {
            schedule->push_back(ReadLiveEvent(liveEvent));
        } catch (const std::exception& e) {
            ELog::LogError(std::string("[PersonalEvents] FetchEventScheduleAsync bad live event: ") + e.what());
            co_return;
        }
    }
    _isScheduleLoaded = true;
    ScheduleUpdated.Emit();
}

std::optional<PersonalEventData> PersonalEventsService::TryEndingNextEvent() {
    if (!_generalPersonalEventDataProvider || !_commandService) return std::nullopt;
    // A copy: the end removes from the list being walked.
    const std::vector<PersonalEventData> participating = _generalPersonalEventDataProvider->GetAllParticipatingEvents();
    for (const PersonalEventData& event : participating) {
        AbstractPersonalEventConfig* config = event.EventConfig.Get();
        if (!config) continue;
        auto& end = EndPersonalEventCommandExtensions::GetEndPersonalEventCommand(*_commandService, config);
        if (!end.CanExecute()) continue;
        std::optional<PersonalEventData> ended;
        end.Execute([&](const EndPersonalEventCommand::Result& result, const CommandContext&) { ended = result.EventData; });
        return ended;
    }
    return std::nullopt;
}

std::optional<StartPersonalEventCommand::Result> PersonalEventsService::ParticipateInNextEvent(
    std::optional<std::type_index> eventConfigTypeFilter) {
    TryEndingNextEvent();
    if (!_generalPersonalEventDataProvider || !_commandService) return std::nullopt;
    for (const AbstractPersonalEventConfig* config : _generalPersonalEventDataProvider->GetAllEventConfigs()) {
        if (eventConfigTypeFilter && std::type_index(typeid(*config)) != *eventConfigTypeFilter) continue;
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
