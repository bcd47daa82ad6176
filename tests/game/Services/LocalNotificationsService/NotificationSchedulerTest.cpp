/*
 * Feeds lists of proposed notifications through NotificationScheduler at a fixed device time and
 * checks what it places, moves or drops, and with which reason texts. The table test passes each
 * list to CleanUp, which edits it in place and fills a separate list of drop reasons. The other
 * two tests call the parts directly: the daily cap, the allowed hours and the search for a free
 * slot. Since the current time is passed in as an argument, the results do not depend on the
 * machine's clock.
 */
#include "Services/LocalNotificationsService/NotificationScheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace parlor::notificationschedulertest {

using namespace std::chrono;
using DateTime = NotificationScheduler::DateTime;

// Device time 2024-03-01 (day 0) plus days and a clock time.
DateTime At(int day, int hour, int minute = 0) {
    // The sum of days, hours and minutes is coarser than the scheduler's tick precision, so it is
    // cast. At(1, 9) gives 2024-03-02 09:00.
    return time_point_cast<VTTimestamp::Ticks>(sys_days{year{2024} / 3 / 1} + days(day) + hours(hour) + minutes(minute));
}

// A lower priority number is placed first, whatever the order of due times, so the default of 1
// goes ahead of 2 and 3.
GameNotification N(std::string id, DateTime at, int priority = 1, bool bypass = false) {
    GameNotification n;
    n.Id = std::move(id);
    n.FireAt = at;
    n.Priority = priority;
    n.BypassGlobalRules = bypass;
    return n;
}

struct Placed {
    std::string id;
    DateTime at;
};

// One row of the table. An empty drops list is checked too: it means that the row must drop
// nothing.
struct Case {
    const char* name;
    std::vector<GameNotification> proposed;
    std::vector<Placed> expected;  // in fire order
    std::vector<NotificationScheduler::DropReason> drops;
};

TEST(NotificationSchedulerTest, PlacesOrDropsEachProposalByTheRules) {
    const DateTime now = At(0, 12);
    // Worked rows: "late" (priority 1) takes 15:00, so "early", due at 14:00, moves to 15:00 + 4 h
    // = 19:00. On day 2, "c" at 19:00 keeps the gap after 14:00, but two are already placed that
    // day, so it goes to 8:00 on day 3.
    std::vector<Case> cases = {
        {"quiet hours end the evening at 22:00", {N("a", At(0, 23, 30))}, {{"a", At(1, 8)}}, {}},
        {"quiet hours hold the early morning", {N("a", At(1, 5))}, {{"a", At(1, 8)}}, {}},
        {"within 15 minutes is past", {N("a", At(0, 12, 10))}, {},
         {{"a", "Past time: FireAt 2024-03-01 12:10 is in the past (or within 15 min buffer)"}}},
        {"the one placed second keeps 4 h after the first, even when due earlier",
         {N("late", At(0, 15), 1), N("early", At(0, 14), 2)}, {{"late", At(0, 15)}, {"early", At(0, 19)}}, {}},
        {"the same id waits 24 h", {N("a", At(1, 9), 1), N("a", At(1, 18), 2)}, {{"a", At(1, 9)}, {"a", At(2, 9)}}, {}},
        {"a third on day 2 moves to day 3",
         {N("a", At(2, 9), 1), N("b", At(2, 14), 2), N("c", At(2, 19), 3)},
         {{"a", At(2, 9)}, {"b", At(2, 14)}, {"c", At(3, 8)}}, {}},
        {"days 5 to 7 take one each", {N("a", At(5, 9), 1), N("b", At(5, 15), 2)}, {{"a", At(5, 9)}, {"b", At(6, 8)}}, {}},
        {"nothing beyond day 7", {N("a", At(8, 10))}, {},
         {{"a", "Daily max: day 8 is past the 8-day cap (natural FireAt)"}}},
        {"a bypassing reminder in quiet hours is dropped", {N("lives_refreshed", At(0, 23), 1, true)}, {},
         {{"lives_refreshed", "Quiet hours: bypass notification at 23:00 is outside 8:00-22:00"}}},
        {"a bypassing reminder skips the gap and the cap",
         {N("x", At(0, 21), 2), N("lives_refreshed", At(0, 21, 59), 1, true)},
         {{"x", At(0, 21)}, {"lives_refreshed", At(0, 21, 59)}}, {}},
        {"come-play gives way to a reminder in the 24 h before it",
         {N("daily", At(1, 9), 2), N("come_play", At(1, 12), 3)}, {{"daily", At(1, 9)}},
         {{"come_play", "Come-play gate: [daily] fires within preceding 24 h at 2024-03-02 09:00"}}},
        {"come-play stays when the other one fires after it", {N("come_play", At(1, 12), 3), N("later", At(2, 13), 1)},
         {{"come_play", At(1, 12)}, {"later", At(2, 13)}}, {}},
    };
    for (auto& c : cases) {
        std::vector<NotificationScheduler::DropReason> drops;
        auto list = c.proposed;
        NotificationScheduler::CleanUp(list, now, "come_play", &drops);
        // The fatal check guards the loop below, which indexes the expected list by the size of
        // the actual one.
        ASSERT_EQ(list.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].Id, c.expected[i].id) << c.name;
            EXPECT_EQ(NotificationScheduler::Format(list[i].FireAt), NotificationScheduler::Format(c.expected[i].at)) << c.name;
        }
        EXPECT_EQ(drops, c.drops) << c.name;
    }
}

TEST(NotificationSchedulerTest, DailyCapShrinksWithDistanceAndAllowedHoursAreEightToTen) {
    // The days on both sides of each step: 4 and 5 where the cap falls from 2 to 1, 7 and 8 where
    // it falls to 0.
    std::vector<std::pair<int, int>> caps = {{0, 2}, {4, 2}, {5, 1}, {7, 1}, {8, 0}};
    for (auto [days, max] : caps) EXPECT_EQ(NotificationScheduler::MaxNotificationsForDay(days), max) << days;
    EXPECT_FALSE(NotificationScheduler::IsWithinAllowedHours(At(0, 7, 59)));
    EXPECT_TRUE(NotificationScheduler::IsWithinAllowedHours(At(0, 8)));
    EXPECT_TRUE(NotificationScheduler::IsWithinAllowedHours(At(0, 21, 59)));
    EXPECT_FALSE(NotificationScheduler::IsWithinAllowedHours(At(0, 22)));
}

TEST(NotificationSchedulerTest, NoSlotWithinTheSearchLimitNamesTheLastBlocker) {
    std::vector<GameNotification> placed = {N("a", At(7, 9))};
    std::string reason;
    // Day 7 allows one and "a" holds it, so "b" is pushed to day 8, where the cap is 0. The reason
    // keeps both steps: the final blocker, with the earlier one in brackets.
    auto slot = NotificationScheduler::FindValidSlot(N("b", At(7, 10)), placed, At(0, 12), At(10, 12), reason);
    EXPECT_FALSE(slot);
    EXPECT_EQ(reason, "Daily max: day 8 is past the 8-day cap (day 7 is full (max 1, pushed to day 8))");
}

}  // namespace parlor::notificationschedulertest
