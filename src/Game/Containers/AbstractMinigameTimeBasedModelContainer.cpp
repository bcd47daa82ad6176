/*
 * Turns the level clock's ticks into the whole seconds a timer can display.
 */
#include "Game/Containers/AbstractMinigameTimeBasedModelContainer.h"

#include <limits>

namespace parlor {

std::int32_t AbstractMinigameTimeBasedModelContainer::RemainingTimeInSeconds() const {
    if (_remainingTime <= TimeSpan::zero()) return 0;
    // A partial second counts as a full one: 2.0 s gives 2, 2.1 s gives 3.
    constexpr std::int64_t TicksPerSecond = TimeSpan::period::den;
    const std::int64_t ticks = _remainingTime.count();
    const std::int64_t seconds = ticks / TicksPerSecond + (ticks % TicksPerSecond != 0 ? 1 : 0);
    return seconds > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                               : static_cast<std::int32_t>(seconds);
}

}  // namespace parlor
