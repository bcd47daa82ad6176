/*
 * Runs TimerService on a game clock that the tests move by hand, and checks ticks, completion,
 * pausing and changes of duration. Timers started through Start write their callbacks to a
 * journal, where the service's TimerStopped signal also lands, so one comparison shows the order
 * of both. Frame moves the clock and then ticks; tests that only move the clock show what happens
 * without an update.
 */
#include "Services/TimerService/TimerService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "Services/CommandService/CommandService.h"
#include "Services/DateService/AddTimeShiftCommand.h"
#include "Services/DateService/DateService.h"
#include "support/GlobalContextFixture.h"

namespace parlor::timertest {

using namespace std::chrono_literals;
using TimeSpan = ITimerService::TimeSpan;
using Journal = std::vector<std::string>;

// Cuts the text to four characters instead of rounding: 3 s is "3.000000" and becomes "3.00",
// while 60 s becomes "60.0". Permanent is handled first because it is a marker, not a length to
// print.
std::string Seconds(TimeSpan span) {
    if (span == ITimerService::Permanent) return "forever";
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(span).count() / 1000.0).substr(0, 4);
}

class TimerServiceTest : public test::FrameworkServicesTest {
protected:
    void SetUp() override {
        timers = &AddService<TimerService>();
        Boot();
        // The entry carries no id, and it appears for timers that complete as well as for those
        // that are stopped.
        connections.Add(timers->TimerStopped.Connect([this] { journal.push_back("stopped"); }));
    }
    // One frame after the game clock moved on by `advance`.
    void Frame(std::chrono::milliseconds advance = 0ms) {
        // The clock has to move before the tick, so that the update already sees the new time.
        clock->Advance(advance);
        Tick();
    }
    std::shared_ptr<TimerHandle> Start(const std::string& id, TimeSpan duration, std::optional<TimeSpan> interval = std::nullopt,
                                       bool paused = false) {
        // The callbacks run long after this call, so they hold a copy of the id rather than the
        // reference. The completion entry records whether the timer still counts as active: the
        // expected 0 means it was removed before its callback ran. Without an interval the
        // service's own applies, which the tests show to be one second.
        return timers->StartTimer(
            id, duration, [this, id] { journal.push_back(id + " complete, active " + std::to_string(timers->IsTimerActive(id))); },
            [this, id](TimeSpan remaining) { journal.push_back(id + " tick " + Seconds(remaining)); }, interval, paused);
    }

    TimerService* timers = nullptr;
    Journal journal;
    engine::ConnectionSet connections;
};

TEST_F(TimerServiceTest, TicksOncePerIntervalThenCompletesAfterTheFinalTick) {
    Start("t", 3s);
    Frame();         // first frame: due 1
    Frame(500ms);    // still within the first interval
    Frame(500ms);    // one whole interval
    Frame(1000ms);
    Frame(999ms);
    Frame(1ms);      // time is up
    Frame(1000ms);   // gone
    // The update in which time runs out gives a last tick at zero, then the stop signal, then the
    // completion.
    EXPECT_EQ(journal, (Journal{"t tick 3.00", "t tick 2.00", "t tick 1.00", "t tick 0.00", "stopped", "t complete, active 0"}));
    EXPECT_FALSE(timers->IsTimerActive("t"));
}

TEST_F(TimerServiceTest, AtMostOneTickPerFrame) {
    Start("t", 60s);
    Frame();
    // Ten intervals pass but only one tick follows, with 50 s left. The next one is due a whole
    // second after it, so the first 500 ms give nothing and the second bring 49.0.
    Frame(10000ms);  // suspended for ten intervals
    Frame(500ms);
    Frame(500ms);
    EXPECT_EQ(journal, (Journal{"t tick 60.0", "t tick 50.0", "t tick 49.0"}));

    journal.clear();
    // An interval of zero ticks on every frame. The clock stands still here, so all three ticks
    // report the full 2 s.
    Start("every", 2s, TimeSpan::zero());
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "every tick 2.00"), 3);
}

TEST_F(TimerServiceTest, PauseFreezesRemainingAndElapsedUntilResume) {
    auto handle = Start("t", 60s);
    Frame();
    Frame(20000ms);
    handle->Pause();
    EXPECT_TRUE(handle->IsPaused());
    // After a pause the duration is what was left, 60 s less 20 s.
    EXPECT_EQ(handle->Duration(), 40s);
    Frame(3600000ms);
    EXPECT_EQ(timers->GetRemainingTime("t"), 40s);
    EXPECT_EQ(timers->GetElapsedTime("t"), 20s) << "a paused timer's elapsed time grew";
    EXPECT_TRUE(timers->IsTimerActive("t"));

    handle->Resume();
    EXPECT_FALSE(handle->IsPaused());
    // Resuming starts a fresh run of 40 s, so the elapsed time begins again at zero and the next
    // frame ticks at once.
    EXPECT_EQ(timers->GetElapsedTime("t"), 0s);
    Frame();
    Frame(40000ms);
    EXPECT_EQ(journal, (Journal{"t tick 60.0", "t tick 40.0", "t tick 40.0", "t tick 0.00", "stopped", "t complete, active 0"}));
}

TEST_F(TimerServiceTest, AddedAndRemovedTime) {
    auto handle = Start("t", 10s);
    handle->AddTime(5s);
    // Zero and negative amounts are ignored in both directions, so only the first 5 s count and
    // the duration stays at 15 s.
    handle->AddTime(0s);
    handle->AddTime(-5s);
    handle->RemoveTime(-1s);
    EXPECT_EQ(handle->Duration(), 15s);
    EXPECT_EQ(handle->RemainingTime(), 15s);

    handle->AddTime(ITimerService::Permanent);  // saturates instead of overflowing
    EXPECT_EQ(handle->Duration(), ITimerService::Permanent);
    EXPECT_EQ(handle->RemainingTime(), ITimerService::Permanent);

    auto shortOne = Start("short", 10s);
    // The clock moves without a tick, so the completion below comes from RemoveTime itself and not
    // from an update.
    clock->Advance(4s);
    shortOne->RemoveTime(7s);  // more than the 6 s left
    EXPECT_EQ(journal, (Journal{"stopped", "short complete, active 0"})) << "completed at once, without a final tick";
}

TEST_F(TimerServiceTest, StopNeverCompletesAndCompleteImmediatelySkipsTheFinalTick) {
    auto stopped = Start("a", 10s);
    Start("b", 10s);
    stopped->Stop();
    timers->StopTimer("unknown");
    timers->CompleteTimerImmediately("b");
    timers->CompleteTimerImmediately("unknown");
    // The first "stopped" belongs to a, which never completes, and the second to b. The unknown
    // ids leave no trace.
    EXPECT_EQ(journal, (Journal{"stopped", "stopped", "b complete, active 0"}));
    EXPECT_FALSE(stopped->IsActive());
    EXPECT_TRUE(timers->GetActiveTimerIds().empty());
}

TEST_F(TimerServiceTest, PermanentTimerOnlyTicks) {
    auto handle = Start("forever", ITimerService::Permanent, 1h);
    Frame();
    Frame(24h);
    handle->Pause();
    handle->Resume();
    // Ten years use up nothing of a permanent timer, and the gap still gives a single tick.
    Frame(24h * 365 * 10);
    EXPECT_EQ(timers->GetRemainingTime("forever"), ITimerService::Permanent);
    EXPECT_EQ(journal, (Journal{"forever tick forever", "forever tick forever", "forever tick forever"}));
}

TEST_F(TimerServiceTest, StartErrors) {
    Start("t", 1s);
    try {
        Start("t", 1s);
        // Reached only if the duplicate id was accepted.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Timer with ID 't' already exists");
    }
    // Covers the boundary itself and the smallest step below it.
    for (TimeSpan bad : {TimeSpan::zero(), TimeSpan(-1)}) {
        try {
            Start("u", bad);
            FAIL();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Duration must be positive or TimeSpan.MaxValue for permanent timers");
        }
    }
    EXPECT_THROW(Start("", 1s), std::invalid_argument);
    // Stopping a timer frees its id for a new one.
    timers->StopTimer("t");
    EXPECT_NO_THROW(Start("t", 1s));
}

TEST_F(TimerServiceTest, HandleAddressesItsTimerById) {
    auto first = Start("t", 10s);
    first->Stop();
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->RemainingTime(), 0s);
    auto second = Start("t", 20s);
    // The handle keeps the id, not the timer, so a handle from a stopped timer comes alive again
    // when the id is reused and shows the new timer's 20 s.
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->RemainingTime(), 20s);
    EXPECT_EQ(timers->GetTimerHandle("t"), second);
    EXPECT_EQ(timers->GetTimerHandle("none"), nullptr);
}

TEST_F(TimerServiceTest, ThrowingCallbacksAreLoggedAndTheUpdateGoesOn) {
    // Both callbacks throw, yet the timer must still run out after its 2 s, and the other timer
    // must miss no tick.
    timers->StartTimer("bad", 2s, [] { throw std::runtime_error("complete broke"); },
                       [](TimeSpan) { throw std::runtime_error("tick broke"); });
    Start("good", 5s);
    Frame();
    Frame(1000ms);
    Frame(1000ms);
    Frame(1000ms);
    EXPECT_TRUE(console.Contains("[TimeBasedService] Exception in onTick for timer 'bad': runtime_error: tick broke"));
    EXPECT_TRUE(console.Contains("[TimeBasedService] Exception in onComplete for timer 'bad': runtime_error: complete broke"));
    EXPECT_FALSE(timers->IsTimerActive("bad"));
    // The lone "stopped" is the bad timer's, which ends in the third frame before the good one
    // ticks at 3.00.
    EXPECT_EQ(journal, (Journal{"good tick 5.00", "good tick 4.00", "stopped", "good tick 3.00", "good tick 2.00"}));
}

TEST_F(TimerServiceTest, TimersRunOnTheGameClock) {
    Service<DateService>().SetInitialTimeShift(TimeSpan::zero());
    auto handle = Start("t", 2h);
    // Shifts the game clock by 3600 s. Neither a tick nor an advance follows, so the handle works
    // out its times from the clock when asked.
    AddTimeShiftCommandExtensions::ExecuteAddTimeShiftCommand(Service<CommandService>(), 3600);
    EXPECT_EQ(handle->RemainingTime(), 1h);
    EXPECT_EQ(handle->ElapsedTime(), 1h);
}

TEST(TimerServiceStandalone, DoesNothingBeforeInit) {
    // Built on its own, without a context or a clock, so an early update must return without using
    // either.
    TimerService timers;
    EXPECT_NO_THROW(timers.UpdateService(0.1f));
    EXPECT_THROW(timers.InitForTests(nullptr), std::invalid_argument);
}

}  // namespace parlor::timertest
