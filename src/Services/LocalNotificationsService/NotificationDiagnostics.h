/*
 * Holds three separate result lists with read access to each; drops and suppressions pair a
 * notification id with a reason.
 */
#pragma once

#include <string>
#include <vector>

#include "Services/LocalNotificationsService/GameNotification.h"

namespace parlor {

// What the last planning run scheduled, dropped and suppressed, for inspection.
class NotificationDiagnostics {
public:
    struct Entry {
        std::string NotificationId;
        std::string Reason;
        bool operator==(const Entry&) const = default;
    };

    const std::vector<GameNotification>& LastScheduled() const { return _lastScheduled; }
    const std::vector<Entry>& LastDrops() const { return _lastDrops; }
    // Writable because Entry is also the scheduler's DropReason, so CleanUp can append to this
    // list directly.
    std::vector<Entry>& DropsBuffer() { return _lastDrops; }
    const std::vector<Entry>& LastSuppressions() const { return _lastSuppressions; }

    void Clear();
    void RecordSuppression(std::string notificationId, std::string reason);
    // Replaces the former list, whereas drops and suppressions accumulate until Clear.
    void RecordScheduled(const std::vector<GameNotification>& produced) { _lastScheduled = produced; }

private:
    std::vector<GameNotification> _lastScheduled;
    std::vector<Entry> _lastDrops;
    std::vector<Entry> _lastSuppressions;
};

}  // namespace parlor
