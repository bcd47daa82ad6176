/*
 * Spends the one-time gift flag in the lives record, then leaves the window itself to
 * AddEndlessLivesTimeCommand.
 */
#include "Game/Modules/Lives/ClaimFirstInfiniteLifeGiftCommand.h"

#include "Game/Modules/Lives/AddEndlessLivesTimeCommand.h"
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {

bool ClaimFirstInfiniteLifeGiftCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!HasSave(status)) return false;
    if (_livesDataProvider->HasInfiniteLifeGift()) return true;
    status.ReasonMessage = AlreadyUsedMessage;
    return false;
}

void ClaimFirstInfiniteLifeGiftCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    Lives().IsInfiniteLifeGiftAvailable = false;
    // Read once, so the nested command and the analytics event get the same duration.
    const std::int32_t seconds = _livesDataProvider->GetGiftDurationInSeconds();
    ExecuteIfAllowedNow(AddEndlessLivesTimeCommandExtensions::GetAddEndlessLivesTimeCommand(*_commandService, seconds));
    _analyticsService->TrackInfiniteLifeGift(seconds);
}

}  // namespace parlor
