/*
 * Rewrites a list of proposed notifications in place into the final one. CleanUp drops those due
 * too soon, sets aside the ones that bypass the rules, and passes the rest by priority to
 * FindValidSlot, which checks each against those already placed and only ever moves a time later.
 * The bypassing ones join after placement, so they use up no daily slot or gap, yet they still
 * count in the come-play gate. The `now` passed in must be on the same clock as the fire times.
 */
#include "Services/LocalNotificationsService/NotificationScheduler.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Random.h"

namespace parlor {

namespace {

using Days = std::chrono::days;
using DateTime = NotificationScheduler::DateTime;

DateTime DateOf(DateTime t) { return std::chrono::floor<Days>(t); }
int HourOf(DateTime t) { return static_cast<int>(std::chrono::floor<std::chrono::hours>(t - DateOf(t)).count()); }
DateTime At(DateTime date, int hour) { return DateOf(date) + std::chrono::hours(hour); }
// Counts calendar days, not spans of 24 hours: from 23:00 to 01:00 the next morning is 1.
int DaysBetween(DateTime from, DateTime to) { return static_cast<int>(std::chrono::floor<Days>(DateOf(to) - DateOf(from)).count()); }

// Both bounds are exclusive, so two times exactly `span` apart do not conflict. Placement relies
// on this when it moves a time to precisely the end of a gap or cooldown.
template <class Duration>
bool WithinEitherSide(DateTime a, DateTime b, Duration span) {
    auto d = a - b;
    return d < span && -d < span;
}

}  // namespace

std::string NotificationScheduler::Format(DateTime time, bool withDate) {
    auto date = std::chrono::year_month_day(std::chrono::floor<Days>(time));
    // Minutes since midnight; 14:05 gives 845, which splits into 845 / 60 = 14 and 845 % 60 = 5.
    auto minutes = std::chrono::floor<std::chrono::minutes>(time - DateOf(time)).count();
    char buffer[64];
    if (withDate)
        std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02lld:%02lld", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
    else
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
    return buffer;
}

bool NotificationScheduler::IsWithinAllowedHours(DateTime time) {
    int hour = HourOf(time);
    return hour >= QuietHoursEnd && hour < QuietHoursStart;
}

int NotificationScheduler::MaxNotificationsForDay(int daysAhead) {
    if (daysAhead < 5) return 2;
    if (daysAhead <= 7) return 1;
    return 0;
}

void NotificationScheduler::Report(std::vector<DropReason>* dropReasons, const std::string& id, const std::string& reason) {
    if (dropReasons) dropReasons->push_back({id, reason});
}

// Each pass tests one time against the rules in turn. A rule that fails moves the time later and
// restarts the loop, because the new time may break a rule that already passed; a time is returned
// only when one pass meets them all. For example, with another id placed at 19:00, a candidate for
// 20:00 moves to 23:00 for the gap, then to 08:00 the next day for quiet hours.
std::optional<DateTime> NotificationScheduler::FindValidSlot(const GameNotification& candidate, const std::vector<GameNotification>& placed,
                                                             DateTime now, DateTime searchLimit, std::string& failReason) {
    DateTime t = candidate.FireAt;
    std::string blocker = "natural FireAt";
    for (int pass = 0;; ++pass) {
        if (t >= searchLimit || pass >= PlacementSafetyIterations) {
            failReason = "No valid slot within " + std::to_string(SearchLimitDays) + " days (last blocker: " + blocker + ")";
            return std::nullopt;
        }
        int hour = HourOf(t);
        if (hour < QuietHoursEnd) {
            t = At(t, QuietHoursEnd);
            blocker = "quiet hours (pushed to 08:00)";
            continue;
        }
        if (hour >= QuietHoursStart) {
            t = At(t + Days(1), QuietHoursEnd);
            blocker = "quiet hours (pushed to next day 08:00)";
            continue;
        }
        int days = DaysBetween(now, t);
        if (days > 7) {
            failReason = "Daily max: day " + std::to_string(days) + " is past the 8-day cap (" + blocker + ")";
            return std::nullopt;
        }
        int max = MaxNotificationsForDay(days);
        // Counts by calendar date whatever the id. With two already on day 4 the candidate goes to
        // 08:00 on day 5, where the limit is 1.
        auto onThatDay = std::count_if(placed.begin(), placed.end(), [&](const GameNotification& p) { return DateOf(p.FireAt) == DateOf(t); });
        if (onThatDay >= max) {
            t = At(t + Days(1), QuietHoursEnd);
            blocker = "day " + std::to_string(days) + " is full (max " + std::to_string(max) + ", pushed to day " +
                      std::to_string(days + 1) + ")";
            continue;
        }
        std::optional<DateTime> cooldownEnd;
        // Takes the latest conflicting time of the same id, since waiting out an earlier one could
        // still leave the candidate inside a later one's cooldown.
        for (const auto& p : placed)
            if (p.Id == candidate.Id && WithinEitherSide(p.FireAt, t, SameNotificationCooldown))
                cooldownEnd = std::max(cooldownEnd.value_or(p.FireAt), p.FireAt);
        if (cooldownEnd) {
            t = *cooldownEnd + SameNotificationCooldown;
            blocker = "24 h same-id cooldown";
            continue;
        }
        const GameNotification* gap = nullptr;
        // As with the cooldown, the latest neighbour decides, and one that fires after `t` counts
        // too: a candidate at 12:00 with a neighbour at 15:00 moves to 19:00.
        for (const auto& p : placed)
            if (WithinEitherSide(p.FireAt, t, MinTimeBetweenNotifications) && (!gap || p.FireAt > gap->FireAt)) gap = &p;
        if (gap) {
            t = gap->FireAt + MinTimeBetweenNotifications;
            blocker = "min-4 h gap after [" + gap->Id + "]";
            continue;
        }
        failReason.clear();
        return t;
    }
}

void NotificationScheduler::CleanUp(std::vector<GameNotification>& notifications, DateTime now, const std::string& comePlayNotificationId,
                                    std::vector<DropReason>* dropReasons) {
    // Walks backwards so that erasing an entry does not shift those still to be visited. A fire
    // time exactly 15 minutes from now is dropped as well.
    for (size_t i = notifications.size(); i-- > 0;) {
        if (notifications[i].FireAt > now + PastTimeBuffer) continue;
        Report(dropReasons, notifications[i].Id,
               "Past time: FireAt " + Format(notifications[i].FireAt) + " is in the past (or within 15 min buffer)");
        notifications.erase(notifications.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // Bypassing entries are taken out before placement. They are never moved, so one outside the
    // allowed hours is dropped instead of pushed to the morning.
    std::vector<GameNotification> bypass;
    for (size_t i = notifications.size(); i-- > 0;) {
        if (!notifications[i].BypassGlobalRules) continue;
        GameNotification n = std::move(notifications[i]);
        notifications.erase(notifications.begin() + static_cast<std::ptrdiff_t>(i));
        if (IsWithinAllowedHours(n.FireAt))
            bypass.push_back(std::move(n));
        else
            Report(dropReasons, n.Id, "Quiet hours: bypass notification at " + Format(n.FireAt, false) + " is outside 8:00-22:00");
    }

    // The stable sort keeps the shuffled order among equal priorities. Lower numbers come first
    // and so get first choice of the slots.
    for (size_t i = notifications.size(); i-- > 1;)
        std::swap(notifications[i], notifications[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i) + 1))]);
    std::stable_sort(notifications.begin(), notifications.end(),
                     [](const GameNotification& a, const GameNotification& b) { return a.Priority < b.Priority; });

    const DateTime searchLimit = now + Days(SearchLimitDays);
    std::vector<GameNotification> result;
    for (auto& candidate : notifications) {
        std::string failReason;
        if (auto slot = FindValidSlot(candidate, result, now, searchLimit, failReason)) {
            candidate.FireAt = *slot;
            result.push_back(std::move(candidate));
        } else {
            Report(dropReasons, candidate.Id, failReason);
        }
    }
    for (auto& n : bypass) result.push_back(std::move(n));

    // Runs after placement because it compares final times, bypassing entries included. A
    // come-play reminder at 18:00 is dropped if another fires from 18:00 the day before up to, but
    // not including, its own time.
    for (size_t i = result.size(); i-- > 0;) {
        if (result[i].Id != comePlayNotificationId) continue;
        const DateTime at = result[i].FireAt;
        auto other = std::find_if(result.begin(), result.end(), [&](const GameNotification& o) {
            return &o != &result[i] && o.FireAt >= at - std::chrono::hours(24) && o.FireAt < at;
        });
        if (other == result.end()) continue;
        // The report has to come before the erase, which invalidates `other`.
        Report(dropReasons, result[i].Id,
               "Come-play gate: [" + other->Id + "] fires within preceding 24 h at " + Format(other->FireAt));
        result.erase(result.begin() + static_cast<std::ptrdiff_t>(i));
    }

    std::stable_sort(result.begin(), result.end(), [](const GameNotification& a, const GameNotification& b) { return a.FireAt < b.FireAt; });
    // Replaces the whole input, which by now holds moved-from entries and rejected candidates.
    notifications = std::move(result);
}

}  // namespace parlor
