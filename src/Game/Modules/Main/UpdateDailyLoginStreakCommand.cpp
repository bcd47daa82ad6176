#include "Game/Modules/Main/UpdateDailyLoginStreakCommand.h"

#include <chrono>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/DateService/IDateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

bool UpdateDailyLoginStreakCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    const auto& login = _gameMetaModelContainer->DailyLoginModel;
    // Device time and UTC carry the same shift, so their difference is the local zone's offset.
    const auto localOffset = _dateService->UserDeviceNow() - _dateService->UtcNow();
    const auto lastDate = std::chrono::floor<std::chrono::days>(login.LastLoginTime.ToDateTime() + localOffset);
    const auto today = std::chrono::floor<std::chrono::days>(status.ExecutionTime + localOffset);
    const auto days = (today - lastDate).count();
    // The answer changes at the next local midnight even if no command runs before it.
    status.ExpireTime = VTTimestamp(today + std::chrono::days{1} - localOffset);

    if (days == 0) {
        status.ReasonMessage = SameDateMessage;
        return false;
    }
    if (days < 0) {
        status.ReasonMessage = EarlierDateMessage;
        return false;
    }
    status.SequenceIsBreaking = days > 1;
    status.StreakCount = days < 2 ? login.CurrentLoginStreak + 1 : 0;
    return true;
}

void UpdateDailyLoginStreakCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    auto& login = _gameMetaModelContainer->DailyLoginModel;
    login.LastLoginTime = VTTimestamp(status.ExecutionTime);
    login.CurrentLoginStreak = status.StreakCount;
}

}  // namespace parlor
