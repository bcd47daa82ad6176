/*
 * Checks the value before the save, so a negative streak is reported even when no save is loaded;
 * zero is accepted and clears the streak.
 */
#include "Game/Modules/Main/CheatSetLoginStreakCommand.h"

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

bool CheatSetLoginStreakCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (params.StreakCount < 0) {
        status.ReasonMessage = NegativeMessage;
        return false;
    }
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    return true;
}

void CheatSetLoginStreakCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    auto& login = _gameMetaModelContainer->DailyLoginModel;
    login.CurrentLoginStreak = params.StreakCount;
    // Taken from the command's status, not read from a clock here, so the stored login matches the
    // execution time.
    login.LastLoginTime = VTTimestamp(status.ExecutionTime);
}

}  // namespace parlor
