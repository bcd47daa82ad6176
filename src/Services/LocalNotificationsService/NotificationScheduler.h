#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Services/LocalNotificationsService/GameNotification.h"
#include "Services/LocalNotificationsService/NotificationDiagnostics.h"

namespace parlor {

// Moves proposed reminders into allowed slots, in device time: outside quiet hours, a minimum
// gap apart, under a daily cap that shrinks with distance and a per-rule cooldown; or drops
// them with a reason.
class NotificationScheduler {
public:
    using DropReason = NotificationDiagnostics::Entry;
    using DateTime = VTTimestamp::DateTime;

    static constexpr std::chrono::hours MinTimeBetweenNotifications{4};
    static constexpr std::chrono::hours SameNotificationCooldown{24};
    static constexpr int QuietHoursStart = 22;
    static constexpr int QuietHoursEnd = 8;
    static constexpr int SearchLimitDays = 10;
    static constexpr int PlacementSafetyIterations = 100;
    static constexpr std::chrono::minutes PastTimeBuffer{15};

    // Drops past ones, keeps bypassing ones inside allowed hours as they are, places the others
    // by priority (ties in random order), applies the come-play gate, and sorts by fire time.
    static void CleanUp(std::vector<GameNotification>& notifications, DateTime now, const std::string& comePlayNotificationId,
                        std::vector<DropReason>* dropReasons);
    // The first allowed time at or after the candidate's; none with `failReason` set.
    static std::optional<DateTime> FindValidSlot(const GameNotification& candidate, const std::vector<GameNotification>& placed,
                                                 DateTime now, DateTime searchLimit, std::string& failReason);
    // 08:00 up to but not including 22:00.
    static bool IsWithinAllowedHours(DateTime time);
    // 2 below 5 days ahead, 1 for 5 to 7, 0 from 8.
    static int MaxNotificationsForDay(int daysAhead);
    static void Report(std::vector<DropReason>* dropReasons, const std::string& id, const std::string& reason);

    // "yyyy-MM-dd HH:mm", or "HH:mm" without the date.
    static std::string Format(DateTime time, bool withDate = true);
};

}  // namespace parlor
