/*
 * Entries pile up in the drop and suppression lists until Clear, which empties all three lists for
 * a fresh start.
 */
#include "Services/LocalNotificationsService/NotificationDiagnostics.h"

namespace parlor {

void NotificationDiagnostics::Clear() {
    _lastScheduled.clear();
    _lastDrops.clear();
    _lastSuppressions.clear();
}

void NotificationDiagnostics::RecordSuppression(std::string notificationId, std::string reason) {
    _lastSuppressions.push_back({std::move(notificationId), std::move(reason)});
}

}  // namespace parlor
