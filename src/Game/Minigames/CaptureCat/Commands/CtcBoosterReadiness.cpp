/*
 * Reports only the first obstacle: an unplayable level is named before an unstarted clock, in the
 * same words that the time-freeze command uses.
 */
#include "Game/Minigames/CaptureCat/Commands/CtcBoosterReadiness.h"

#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeCommand.h"

namespace parlor::capturecat {

std::string CtcBoosterReadiness::Check(const CaptureCatModelContainer& container) {
    if (!container.CanPlay()) return ZKPTimeFreezeCommand::NotPlayableMessage(container);
    if (!container.HasTimerStarted()) return TimerNotStartedMessage;
    return {};
}

}  // namespace parlor::capturecat
