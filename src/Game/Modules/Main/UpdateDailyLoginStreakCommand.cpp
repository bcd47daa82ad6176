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
    // Each instant's local date under the offset its own time had, so a daylight-saving change
    // between the two neither skips nor doubles a day.
    const auto localDate = [&](VTTimestamp::DateTime utc) {
        return std::chrono::floor<std::chrono::days>(utc + _dateService->LocalOffsetAt(utc));
    };
    const auto lastDate = localDate(login.LastLoginTime.ToDateTime());
    const auto today = localDate(status.ExecutionTime);
    const auto days = (today - lastDate).count();
    // The answer changes at the next local midnight even if no command runs before it.
    const VTTimestamp::DateTime tomorrow = today + std::chrono::days{1};
    status.ExpireTime = VTTimestamp(tomorrow - _dateService->LocalOffsetAt(tomorrow - _dateService->LocalOffsetAt(status.ExecutionTime)));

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
