/*
 * Spends a life by moving the regeneration stamp forward, since the count is derived from it.
 */
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"

namespace parlor {

bool ConsumeMinigameLifeCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!HasSave(status)) return false;
    if (_livesDataProvider->IsInfiniteLivesModeActive() || _livesDataProvider->GetCurrentLives() > 0) return true;
    status.ReasonMessage = NotEnoughLivesMessage;
    if (auto untilNext = _livesDataProvider->GetTimeUntilNextLife()) status.ExpireTime = VTTimestamp(status.ExecutionTime + *untilNext);
    return false;
}

void ConsumeMinigameLifeCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    if (_livesDataProvider->IsInfiniteLivesModeActive()) return;
    VTTimestamp& stamp = Lives().LifeCreationStartedTimestamp;
    if (_livesDataProvider->GetCurrentLives() < _livesDataProvider->GetMaxLives()) {
        // Keeps progress towards the next life: with 1800-second intervals, 4000 elapsed seconds
        // become 2200, so 2 lives become 1 and the 400 seconds already waited remain.
        stamp = stamp + Interval();
    } else {
        // Time spent at full lives is dropped.
        stamp = VTTimestamp(status.ExecutionTime) - Interval() * (MaxLives() - 1);
    }
}

}  // namespace parlor
