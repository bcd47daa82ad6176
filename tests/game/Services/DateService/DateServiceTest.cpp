/*
 * Checks the game clock, which is the engine clock plus an optional offset for both UTC and device
 * time. The offset is unset at first, is set once at start-up, either directly or from the time of
 * the save, and after that moves only through time shift commands. The tests compare against the
 * fixture's clock, which stands still unless advanced, so times can be compared exactly.
 */
#include "Services/DateService/DateService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "Services/CommandService/CommandService.h"
#include "Services/DateService/AddTimeShiftCommand.h"
#include "support/GlobalContextFixture.h"

namespace parlor::datetest {

using namespace std::chrono_literals;
using DateTime = VTTimestamp::DateTime;

class DateServiceTest : public test::FrameworkServicesTest {
protected:
    void SetUp() override { Boot(); }
    DateService& Clock() { return Service<DateService>(); }
    void Shift(int seconds) { AddTimeShiftCommandExtensions::ExecuteAddTimeShiftCommand(Service<CommandService>(), seconds); }
    // The engine's clock, unshifted; the device is an hour ahead of UTC.
    DateTime SystemUtc() const { return std::chrono::floor<VTTimestamp::Ticks>(clock->UtcNow()); }
    // Floored to the ticks of VTTimestamp, as a finer remainder would break the exact comparisons.
    DateTime SystemLocal() const { return std::chrono::floor<VTTimestamp::Ticks>(clock->LocalNow()); }
};

TEST_F(DateServiceTest, WithoutAnOffsetTheClocksAreTheSystemClocks) {
    EXPECT_FALSE(Clock().DebugTimeOffset());
    EXPECT_EQ(Clock().UtcNow(), SystemUtc());
    EXPECT_EQ(Clock().UserDeviceNow(), SystemLocal());
    // The service reads the engine clock on each call, so the advance shows at once.
    clock->Advance(90s);
    EXPECT_EQ(Clock().UtcNow(), DateTime(StartTime + 90s));
}

TEST_F(DateServiceTest, StartUpShiftKeepsTheClockNoEarlierThanTheSave) {
    struct Case {
        const char* name;
        std::chrono::seconds saveAhead;
        std::chrono::seconds expectedOffset;
    };
    // A save in the past gives 0 and a save ahead gives its lead, up to a limit: 365 days are
    // kept, 367 days are ignored.
    const Case cases[] = {
        {"a save two hours ahead", 2h, 2h},
        {"a save in the past", -30min, 0s},
        {"a save at this very instant", 0s, 0s},
        {"a save a year ahead, as a debug shift may leave it", std::chrono::days(365), std::chrono::days(365)},
        {"a save stamped far in the future", std::chrono::days(367), 0s},
        {"a save stamped in the year 3000", std::chrono::years(970), 0s},
    };
    for (const Case& c : cases) {
        // A fresh service is needed per case, because the initial shift is accepted once per
        // instance.
        DateService clockOfRun;  // every run rebuilds its offset
        clockOfRun.SetInitialTimeShiftFromSave(VTTimestamp(StartTime + c.saveAhead));
        // An offset of zero is still a set offset, and the dereference below relies on that.
        ASSERT_TRUE(clockOfRun.DebugTimeOffset()) << c.name;
        EXPECT_EQ(*clockOfRun.DebugTimeOffset(), c.expectedOffset) << c.name;
        EXPECT_EQ(clockOfRun.UtcNow(), SystemUtc() + c.expectedOffset) << c.name;
        EXPECT_EQ(clockOfRun.UserDeviceNow(), SystemLocal() + c.expectedOffset) << c.name;
    }
}

TEST_F(DateServiceTest, TimeShiftCommandsMoveBothClocksOnceStartUpHasShifted) {
    // This early shift is dropped, not queued: after the next one the clock is 1h ahead, not 2h.
    Shift(3600);
    EXPECT_EQ(Clock().UtcNow(), SystemUtc()) << "before the start-up shift a time shift does nothing";

    Clock().SetInitialTimeShift(VTTimestamp::Ticks::zero());
    Shift(3600);
    EXPECT_EQ(Clock().UtcNow(), SystemUtc() + 1h);
    EXPECT_EQ(Clock().UserDeviceNow(), SystemLocal() + 1h);
    Shift(-3600);
    EXPECT_EQ(Clock().UtcNow(), SystemUtc());
    EXPECT_EQ(*Clock().DebugTimeOffset(), 0s);
}

TEST_F(DateServiceTest, SecondInitialShiftThrowsAndKeepsTheOffset) {
    Clock().SetInitialTimeShift(VTTimestamp::Ticks::zero());
    try {
        Clock().SetInitialTimeShift(std::chrono::hours(5));
        FAIL() << "a second initial shift was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "SetInitialTimeShift can only be called once. Use AddTimeShiftCommand instead.)");
    }
    // The refused 5h shift must leave the first offset of zero in place.
    EXPECT_EQ(*Clock().DebugTimeOffset(), 0s);
}

}  // namespace parlor::datetest
