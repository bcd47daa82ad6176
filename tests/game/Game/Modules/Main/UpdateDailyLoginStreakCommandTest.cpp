/*
 * Checks the daily login streak through the command that updates it, against a new game with a
 * settable clock. The tests set up a last login, in the model or by a command, move the time, and
 * ask CanExecute for a status with the refusal reason, the coming streak and whether the sequence
 * breaks. An accepted Execute writes streak and login time back. Only the distance between local
 * calendar dates counts: the same or an earlier date is refused, the next adds one, a longer gap
 * gives zero.
 */
#include "Game/Modules/Main/UpdateDailyLoginStreakCommand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Game/Modules/Main/CheatSetLoginStreakCommand.h"
#include "Services/DateService/AddTimeShiftCommand.h"
#include "Services/DateService/DateService.h"
#include "support/MetaSaveFixture.h"

namespace parlor {
namespace {

using namespace std::chrono;

// The device is one hour ahead of UTC: local midnight is 23:00 UTC.
sys_seconds LocalTime(year_month_day date, hours h, minutes m = minutes{0}) {
    // Takes the hour back off to get UTC: 00:10 on 1 March becomes 23:10 on 29 February.
    return sys_days{date} + h + m - hours{1};
}

class UpdateDailyLoginStreakCommandTest : public test::MetaSaveTest {
protected:
    void SetUp() override {
        Boot();
        StartNewGame();
    }
    UpdateDailyLoginStreakCommand& Update() {
        return UpdateDailyLoginStreakCommandExtensions::GetUpdateDailyLoginStreakCommand(Commands());
    }
    std::shared_ptr<const UpdateDailyLoginStreakCommand::Status> Check() {
        std::shared_ptr<const UpdateDailyLoginStreakCommand::Status> status;
        Update().CanExecute(status, true);
        return status;
    }
    void SetLastLogin(sys_seconds utc, int streak) {
        Meta()->DailyLoginModel.LastLoginTime = VTTimestamp(utc);
        Meta()->DailyLoginModel.CurrentLoginStreak = streak;
    }
};

TEST_F(UpdateDailyLoginStreakCommandTest, CountsByLocalCalendarDates) {
    constexpr auto Feb28 = year{2024} / 2 / 28, Feb29 = year{2024} / 2 / 29, Mar1 = year{2024} / 3 / 1,
                   Mar2 = year{2024} / 3 / 2;
    struct Case {
        const char* name;
        sys_seconds last;
        sys_seconds now;
        bool accepted;
        std::string reason;
        int streak;
        bool breaking;
    };
    // In the first row both times fall on 29 February in UTC (22:30 and 23:10), 40 minutes apart,
    // yet the local date changes and the streak goes on. 2024 is a leap year, so 28 February to 1
    // March is two days and breaks it.
    const Case cases[] = {
        {"yesterday evening, just after local midnight", LocalTime(Feb29, hours{23}, minutes{30}),
         LocalTime(Mar1, hours{0}, minutes{10}), true, "", 4, false},
        {"earlier today, the UTC date differs", LocalTime(Mar1, hours{0}, minutes{30}), LocalTime(Mar1, hours{10}),
         false, "Still on the same date as last update login", 0, false},
        {"two calendar days ago", LocalTime(Feb28, hours{20}), LocalTime(Mar1, hours{9}), true, "", 0, true},
        {"the date moved back", LocalTime(Mar2, hours{9}), LocalTime(Mar1, hours{9}), false,
         "The date lies before the last update login", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each row, since an accepted row overwrites both fields. From 3, a result
        // of 4 means the streak went on and 0 that it broke; a refused row also reports 0.
        SetLastLogin(c.last, 3);
        clock->SetUtcNow(c.now);
        const auto status = Check();
        EXPECT_EQ(status->ReasonMessage.empty(), c.accepted);
        EXPECT_EQ(status->ReasonMessage, c.reason);
        EXPECT_EQ(status->StreakCount, c.streak);
        EXPECT_EQ(status->SequenceIsBreaking, c.breaking);
        if (!c.accepted) continue;
        Update().Execute();
        EXPECT_EQ(Meta()->DailyLoginModel.CurrentLoginStreak, c.streak);
        EXPECT_EQ(Meta()->DailyLoginModel.LastLoginTime, VTTimestamp(c.now));
        EXPECT_EQ(Stored()["DailyLoginModel"]["CurrentLoginStreak"], c.streak) << "saved after the chain";
    }
}

TEST_F(UpdateDailyLoginStreakCommandTest, ADaylightSavingChangeNeitherSkipsNorDoublesADay) {
    // A zone one hour ahead of UTC in winter and two in summer, switching at 01:00 UTC.
    const sys_seconds springForward = sys_days{year{2024} / 3 / 31} + hours{1};
    const sys_seconds fallBack = sys_days{year{2024} / 10 / 27} + hours{1};
    struct Case {
        const char* name;
        sys_seconds last;  // UTC
        sys_seconds now;   // UTC
        bool accepted;
        int streak;
    };
    // Each time needs the offset in force at that moment. With the summer offset for both times of
    // the first row, the last login would read 00:30 on 31 March and the day would be refused;
    // with the winter offset for both in the second, it would read 23:30 on 26 October and the day
    // would count twice. The third row spans only 26 hours, which a division by 24 would take for
    // one day.
    const Case cases[] = {
        // 23:30 on 30 March in winter time, then 23:15 on 31 March in summer time: the next day.
        {"after the switch to summer time", sys_days{year{2024} / 3 / 30} + hours{22} + minutes{30},
         sys_days{year{2024} / 3 / 31} + hours{21} + minutes{15}, true, 4},
        // 00:30 on 27 October in summer time, then 11:00 that day in winter time: the same day.
        {"after the switch back to winter time", sys_days{year{2024} / 10 / 26} + hours{22} + minutes{30},
         sys_days{year{2024} / 10 / 27} + hours{10}, false, 0},
        // 23:30 on 26 October in summer time, then 00:30 on 28 October in winter time: two days on.
        {"two days across the switch back", sys_days{year{2024} / 10 / 26} + hours{21} + minutes{30},
         sys_days{year{2024} / 10 / 27} + hours{23} + minutes{30}, true, 0},
    };
    clock->SetLocalOffset(hours{1});
    clock->ScheduleLocalOffset(springForward, hours{2});
    clock->ScheduleLocalOffset(fallBack, hours{1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLastLogin(c.last, 3);
        clock->SetUtcNow(c.now);
        const auto status = Check();
        EXPECT_EQ(status->ReasonMessage.empty(), c.accepted) << status->ReasonMessage;
        EXPECT_EQ(status->StreakCount, c.streak);
    }
}

TEST_F(UpdateDailyLoginStreakCommandTest, AMovedBackDateLeavesTheStreakAndItsDayAlone) {
    SetLastLogin(LocalTime(year{2024} / 3 / 2, hours{9}), 6);
    clock->SetUtcNow(LocalTime(year{2024} / 3 / 1, hours{9}));
    // The stamp must stay on 2 March: had it moved to 1 March, 3 March would be two days on and
    // the streak would fall to 0.
    EXPECT_FALSE(Update().CanExecute());
    // Back on the real next day the streak goes on from where it was.
    clock->SetUtcNow(LocalTime(year{2024} / 3 / 3, hours{9}));
    Update().Execute();
    EXPECT_EQ(Meta()->DailyLoginModel.CurrentLoginStreak, 7);
}

TEST_F(UpdateDailyLoginStreakCommandTest, ANewSaveStoresZeroAndStampsToday) {
    // No login is set up here: a fresh save is accepted as a broken sequence, so the first login
    // stores 0, not 1.
    const auto status = Check();
    EXPECT_EQ(status->StreakCount, 0);
    EXPECT_TRUE(status->SequenceIsBreaking);
    Update().Execute();
    EXPECT_EQ(Meta()->DailyLoginModel.LastLoginTime, VTTimestamp(sys_seconds(StartTime)));
    EXPECT_EQ(Check()->ReasonMessage, "Still on the same date as last update login");
}

TEST_F(UpdateDailyLoginStreakCommandTest, AShiftOfOneDayCountsAsTheNextDay) {
    Service<DateService>().SetInitialTimeShift(VTTimestamp::Ticks::zero());
    Update().Execute();
    EXPECT_FALSE(Update().CanExecute());

    // 86400 seconds are one day. The first update stored 0, so this day brings 1.
    AddTimeShiftCommandExtensions::ExecuteAddTimeShiftCommand(Commands(), 86400);
    EXPECT_EQ(Service<DateService>().UtcNow(), VTTimestamp(sys_seconds(StartTime) + hours{24}).ToDateTime());
    Update().Execute();
    EXPECT_EQ(Meta()->DailyLoginModel.CurrentLoginStreak, 1);

    // The clock reads the first day again while the stamp stays on the second.
    AddTimeShiftCommandExtensions::ExecuteAddTimeShiftCommand(Commands(), -86400);
    EXPECT_EQ(Service<DateService>().UtcNow(), VTTimestamp(sys_seconds(StartTime)).ToDateTime());
    EXPECT_EQ(Check()->ReasonMessage, "The date lies before the last update login");
}

TEST_F(UpdateDailyLoginStreakCommandTest, TheCheatSetsTheStreakAndCountsToday) {
    auto& negative = CheatSetLoginStreakCommandExtensions::GetCheatSetLoginStreakCommand(Commands(), -1);
    EXPECT_EQ(Refusal(negative), "Streak must be non-negative");

    CheatSetLoginStreakCommandExtensions::ExecuteCheatSetLoginStreakCommand(Commands(), 5);
    EXPECT_EQ(Meta()->DailyLoginModel.CurrentLoginStreak, 5);
    // The cheat stamps the login too, so two hours later is still the same date; 24 hours more
    // reach the next one and 5 becomes 6.
    clock->Advance(hours{2});
    EXPECT_EQ(Check()->ReasonMessage, "Still on the same date as last update login");
    clock->Advance(hours{24});
    Update().Execute();
    EXPECT_EQ(Meta()->DailyLoginModel.CurrentLoginStreak, 6);
}

}  // namespace
}  // namespace parlor
