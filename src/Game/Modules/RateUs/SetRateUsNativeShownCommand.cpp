/*
 * Sets a lasting flag in the save that ShowRateUsCommand checks; it needs a save, and setting the
 * flag again is harmless.
 */
#include "Game/Modules/RateUs/SetRateUsNativeShownCommand.h"

#include "Game/Containers/GameMetaModelContainer.h"

namespace parlor {

bool SetRateUsNativeShownCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    return true;
}

void SetRateUsNativeShownCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    _gameMetaModelContainer->RateUsModel.NativeShown = true;
}

}  // namespace parlor
