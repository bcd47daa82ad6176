/*
 * Extends the level clock by the booster's seconds, counted from the time still remaining.
 */
#include "Game/Minigames/CaptureCat/Commands/AddExtraTimeCommand.h"

#include <chrono>

namespace parlor::capturecat {

void AddExtraTimeCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    // Going through double seconds keeps a fraction such as 2.5.
    const auto extra = std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::duration<double>(params.ExtraSeconds));
    _modelContainer->SetRemainingTime(_modelContainer->RemainingTime() + extra);
}

}  // namespace parlor::capturecat
