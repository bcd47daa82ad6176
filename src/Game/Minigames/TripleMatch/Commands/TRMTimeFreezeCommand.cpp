/*
 * Decides whether the level timer may be frozen and gives a reason for each refusal. The container
 * test comes first because the later tests dereference it.
 */
#include "Game/Minigames/TripleMatch/Commands/TRMTimeFreezeCommand.h"

#include <fmt/format.h>

namespace parlor::triplematch {

std::string TRMTimeFreezeCommand::NotPlayableMessage(const TRMModelContainer& container) {
    // Spelled out because fmt would write a bool in lower case.
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    return fmt::format("Level is either lost: {} or solved: {}", text(container.IsLevelFailed()), text(container.IsLevelSolved()));
}

bool TRMTimeFreezeCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_modelContainer) {
        status.ReasonMessage = NoContainerMessage;
        return false;
    }
    // Tested before the timer, so a finished level reports its outcome rather than a timer state.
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
    return true;
}

}  // namespace parlor::triplematch
