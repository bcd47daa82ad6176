#include "Services/PersonalEventsService/PersonalEventsService.h"

#include "Utilities/SimulatedAnswer.h"

namespace parlor {

engine::Task<void> PersonalEventsService::FetchEventScheduleAsync() {
    if (_running.IsValid() && !_running.IsCompleted()) return _running;
    ++_fetchesStarted;
    _running = Fetch();
    return _running;
}

engine::Task<void> PersonalEventsService::Fetch() {
    co_await SimulatedAnswer::Wait(_answerDelay);
    _isScheduleLoaded = true;
}

}  // namespace parlor
