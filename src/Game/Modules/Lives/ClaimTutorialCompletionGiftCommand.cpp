/*
 * Guards the tutorial gift with a flag in the save and passes the configured duration to
 * AddEndlessLivesTimeCommand.
 */
#include "Game/Modules/Lives/ClaimTutorialCompletionGiftCommand.h"

#include "Game/Modules/Lives/AddEndlessLivesTimeCommand.h"

namespace parlor {

bool ClaimTutorialCompletionGiftCommand::CanExecuteInternal(const Params&, Status& status) {
    // Checked first, so a missing save gives its own reason and not the already-used message.
    if (!HasSave(status)) return false;
    if (_livesDataProvider->HasTutorialCompletionGift()) return true;
    status.ReasonMessage = AlreadyUsedMessage;
    return false;
}

void ClaimTutorialCompletionGiftCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    Lives().IsTutorialCompletionGiftAvailable = false;
    ExecuteIfAllowedNow(AddEndlessLivesTimeCommandExtensions::GetAddEndlessLivesTimeCommand(
        *_commandService, _livesDataProvider->GetTutorialCompletionGiftDurationInSeconds()));
}

}  // namespace parlor
