/*
 * Decides whether a time freeze may start and words the refusal. The checks stop at the first that
 * fails, so a status gets one reason at most, and they change nothing in the container; the clock
 * is stopped by ExecuteInternal.
 */
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeCommand.h"

#include <fmt/format.h>

namespace parlor::capturecat {

std::string ZKPTimeFreezeCommand::NotPlayableMessage(const CaptureCatModelContainer& container) {
    // fmt would write a bool as lower-case true or false; the message wants capitals.
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    return fmt::format("Level is either lost: {} or solved: {}", text(container.IsLevelFailed()), text(container.IsLevelSolved()));
}

std::string ZKPTimeFreezeCommand::BadDurationMessage(std::int32_t seconds) {
    return fmt::format("A time freeze of {} s cannot run; it takes more than 0 seconds", seconds);
}

bool ZKPTimeFreezeCommand::CanExecuteInternal(const Params& params, Status& status) {
    // Refused without touching ReasonMessage: there is no container to describe.
    if (!_modelContainer) return false;
    if (!_modelContainer->CanPlay()) {
        status.ReasonMessage = NotPlayableMessage(*_modelContainer);
        return false;
    }
    if (!_modelContainer->HasTimerStarted()) {
        status.ReasonMessage = TimerNotStartedMessage;
        return false;
    }
    if (_modelContainer->IsFrozen()) {
        status.ReasonMessage = AlreadyFrozenMessage;
        return false;
    }
    // 1 is the smallest duration accepted; 0 and negative ones are refused with the number in the
    // message.
    if (params.DurationInSeconds <= 0) {
        status.ReasonMessage = BadDurationMessage(params.DurationInSeconds);
        return false;
    }
    return true;
}

}  // namespace parlor::capturecat
