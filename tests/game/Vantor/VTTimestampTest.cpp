/*
 * Checks a timestamp stored as a signed count of 100 ns ticks from the Unix epoch. The tests go
 * from calendar dates to ticks and back, then cover rounding, adding durations and JSON. Dates
 * before 1970 give negative counts.
 */
#include "Vantor/VTTimestamp.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>

namespace parlor {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr std::int64_t kTicksPerSecond = 10'000'000;

TEST(VTTimestamp, CountsHundredNanosecondTicksSinceTheUnixEpoch) {
    EXPECT_EQ(VTTimestamp(sys_days{1970y / January / 1}), VTTimestamp::Zero);
    EXPECT_EQ(VTTimestamp(sys_days{1970y / January / 1} + 1s).TicksSinceEpochTime, kTicksPerSecond);
    EXPECT_EQ(VTTimestamp(sys_days{1969y / December / 31}).TicksSinceEpochTime, -86400 * kTicksPerSecond);
    // 2024-02-29 13:45:30 UTC is 1709214330 seconds after the epoch.
    VTTimestamp leapDay = sys_days{2024y / February / 29} + 13h + 45min + 30s;
    EXPECT_EQ(leapDay.TicksSinceEpochTime, 1709214330 * kTicksPerSecond);
    EXPECT_EQ(leapDay.ToString(), "2024-02-29 13:45:30");
    EXPECT_EQ(VTTimestamp::Zero.ToDateTime(), VTTimestamp::EpochTime);
}

TEST(VTTimestamp, ConvertsBackToTheSameDateTime) {
    const VTTimestamp::DateTime cases[] = {
        sys_days{1970y / January / 1},
        sys_days{2031y / July / 4} + 23h + 59min + 59s + VTTimestamp::Ticks(1234567),
        sys_days{1y / January / 1},       // beyond the nanosecond clock's range
        sys_days{9999y / December / 31},
    };
    // Years 1 and 9999 must survive the round trip, so no step may pass through a 64-bit
    // nanosecond count, which spans only about 292 years either side of the epoch.
    for (auto time : cases) EXPECT_EQ(VTTimestamp(time).ToDateTime(), time);
    EXPECT_EQ(VTTimestamp(sys_days{9999y / December / 31} + 12h).ToString(), "9999-12-31 12:00:00");
}

TEST(VTTimestamp, FinerTimesAreFlooredToWholeTicks) {
    auto epoch = sys_days{1970y / January / 1};
    // 1999 ns is 19.99 ticks and gives 19. One nanosecond before the epoch gives -1, where cutting
    // toward zero would give 0.
    EXPECT_EQ(VTTimestamp(time_point<system_clock, nanoseconds>(epoch + 1999ns)).TicksSinceEpochTime, 19);
    EXPECT_EQ(VTTimestamp(time_point<system_clock, nanoseconds>(epoch - 1ns)).TicksSinceEpochTime, -1);
}

TEST(VTTimestamp, AddingADurationAddsItsTicksOnly) {
    VTTimestamp start = sys_days{2024y / March / 30} + 10h;
    // A day is a fixed 86400 seconds in UTC, so the time of day stays 10:00 with no
    // daylight-saving shift.
    EXPECT_EQ((start + days(1)).TicksSinceEpochTime - start.TicksSinceEpochTime, 86400 * kTicksPerSecond);
    EXPECT_EQ((start + days(1)).ToString(), "2024-03-31 10:00:00");
    EXPECT_EQ(start + 1500ms - 1500ms, start);
    EXPECT_LT(start, start + 100ns);
}

TEST(VTTimestamp, JsonIsTheTickCount) {
    VTTimestamp stamp(sys_days{2024y / February / 29});
    nlohmann::json json = stamp;
    // 1709164800 seconds times 10,000,000 ticks, written as an integer so that no digit is lost.
    EXPECT_EQ(json.dump(), R"({"ticks_since_epoch":17091648000000000})");
    EXPECT_EQ(json.get<VTTimestamp>(), stamp);
    EXPECT_EQ(nlohmann::json::parse(R"({"ticks_since_epoch":-5})").get<VTTimestamp>().TicksSinceEpochTime, -5);
}

}  // namespace
}  // namespace parlor
