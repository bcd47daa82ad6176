/*
 * Follows tracked events from the queue through the flush pump to the back end, and checks that
 * none is lost, reordered or sent twice where that can be avoided. The queue and the back end's
 * record of received events share one SQLite file, so a later connection, or another process, sees
 * what an earlier one left. A batch is sent while its rows are still queued, and the rows go after
 * it succeeds. The tests vary what comes between: answers of several kinds, no connection, too
 * many events, and a process killed midway.
 */
#include "Services/Satori/SatoriAnalytics.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Services/Satori/SatoriEventRow.h"
#include "engine/storage/SqliteQueue.h"
#include "engine/storage/TempFolder.h"
#include "support/SatoriServiceFixture.h"

namespace parlor::satorianalyticstest {

namespace fs = std::filesystem;
using Op = LiveOpsOperation;
using Fault = LiveOpsFault;

// The number n fixes the whole event, so a received one can be compared with a freshly built one.
// Event 3 has the id e3, the value {"n":3} and a time stamp three seconds after event 0.
SatoriEvent SatoriAnalyticsTestEvent(int n) {
    return SatoriEvent{"level_end", std::chrono::system_clock::time_point(std::chrono::seconds(1767225600 + n)), "{\"n\":" + std::to_string(n) + "}",
                       {{"event_id", "e" + std::to_string(n)}}};
}

// A missing event_id makes at() throw, which fails the test instead of shortening the list.
std::vector<std::string> SatoriAnalyticsTestIds(const std::vector<SatoriEvent>& events) {
    std::vector<std::string> ids;
    for (const auto& event : events) ids.push_back(event.Metadata.at("event_id"));
    return ids;
}

// From 5 with a count of 3 gives e5, e6, e7.
std::vector<std::string> SatoriAnalyticsTestRange(int from, int count) {
    std::vector<std::string> ids;
    for (int n = from; n < from + count; ++n) ids.push_back("e" + std::to_string(n));
    return ids;
}

class SatoriAnalyticsTest : public ::parlor::test::SatoriServiceTestBase {
protected:
    fs::path File() const { return folder.Path() / "queues.db"; }
    // The queue and the back end's record in the test's own file.
    void UseQueueFile() {
        // Runs between Boot and Connect in these tests, so that connecting already finds the rows
        // of the file.
        satori->SetQueueFile(File());
        Backend().RecordReceivedIn(File());
        Backend().OnReceived([this](const std::vector<SatoriEvent>& events) {
            batchSizes.push_back(events.size());
            queuedWhenReceived.push_back(Analytics().Queue().Count());
        });
    }
    void ConnectWithFile() {
        Boot();
        UseQueueFile();
        satori->Connect();
    }
    // What an earlier run left in the file.
    void StoreEarlierRun(int from, int count) {
        // With 0 as the last argument the queue accepts more rows than the service's 200; the
        // trimming test stores 230 this way. The object is local, so it is gone before the service
        // opens the file.
        engine::SqliteQueue earlier(File(), SatoriEventQueue::TableName, 0);
        for (int n = from; n < from + count; ++n) earlier.Append({SatoriEventRow::Encode(SatoriEventRow::FromEvent(SatoriAnalyticsTestEvent(n)))});
    }
    SatoriAnalytics& Analytics() { return *satori->GetSatoriAnalytics(); }
    // The tasks are let go without waiting; the tests judge the outcome by the queue and the back
    // end.
    void Track(int from, int count = 1) {
        for (int n = from; n < from + count; ++n) satori->SendTrackingEventAsync(SatoriAnalyticsTestEvent(n)).Forget();
    }
    // Ticks until `done` holds, for at most `seconds` of engine time; whether it came to hold.
    bool TickUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no tick.
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame) Tick();
        return done();
    }
    int LinesWith(const std::string& text) const {
        int lines = 0;
        // Counts lines, not occurrences: a line that has the text twice adds 1.
        for (const auto& line : console.Lines()) lines += line.text.find(text) != std::string::npos;
        return lines;
    }

    enginetest::TempFolder folder{"satori-analytics"};
    // Filled together with the next vector by one callback, so the same index in both means the
    // same batch.
    std::vector<std::size_t> batchSizes;
    std::vector<std::size_t> queuedWhenReceived;
};

TEST_F(SatoriAnalyticsTest, AStoredQueueGoesOutAtLaunchInBatchesOfTenInOrderEachRemovedAfterItsSuccess) {
    Boot();
    StoreEarlierRun(0, 25);
    UseQueueFile();
    satori->Connect();
    TickSeconds(1);
    EXPECT_EQ(batchSizes, (std::vector<std::size_t>{10, 10, 5}));
    // Each batch was still queued while the back end took it.
    EXPECT_EQ(queuedWhenReceived, (std::vector<std::size_t>{25, 15, 5}));
    EXPECT_EQ(SatoriAnalyticsTestIds(Backend().ReceivedEvents()), SatoriAnalyticsTestRange(0, 25));
    EXPECT_EQ(Analytics().Queue().Count(), 0u);
    // The events reach the back end as they were tracked: time stamp, value, metadata.
    EXPECT_EQ(Backend().ReceivedEvents().at(3), SatoriAnalyticsTestEvent(3));
    // Read from the back end's record in the file, which must agree with the list it keeps for
    // this run.
    EXPECT_EQ(SatoriAnalyticsTestIds(Backend().StoredReceivedEvents()), SatoriAnalyticsTestRange(0, 25));
}

TEST_F(SatoriAnalyticsTest, EachFailureOfABatchKeepsDropsOrRetriesItAsItsKindSays) {
    ConnectWithFile();
    // Gets a session before the first case, so that a missing one afterwards is the doing of the
    // fault.
    ASSERT_TRUE(Session());
    struct Case {
        const char* name;
        std::vector<Fault> faults;
        const char* logged;       // nullptr: nothing logged at all
        int attempts;             // requests made within half a second
        std::size_t keptAfter;    // events still queued then
        bool forgetsSession;
        double retryAfterSeconds; // 0: only the next event sends the kept batch
        std::int64_t rejected;    // counted as dropped
    };
    const Fault e401{Fault::Kind::ErrorResponse, 401, 16, "unauthorized"};
    const Fault grpc16{Fault::Kind::ErrorResponse, 0, 16, "unauthenticated"};
    const Fault e400{Fault::Kind::ErrorResponse, 400, 3, "bad event"};
    const Fault e400again{Fault::Kind::ErrorResponse, 400, 3, "still bad"};
    const Fault e500{Fault::Kind::ErrorResponse, 500, 13, "internal"};
    const Fault e429{Fault::Kind::ErrorResponse, 429, 8, "slow down"};
    const Fault cancel{Fault::Kind::Cancel};
    // Three outcomes are covered. An authentication error (401 or gRPC 16) forgets the session and
    // keeps the batch for the next event. A 400 is resent at once, and a second refusal discards
    // its ten events and counts them as rejected. The 500, the 429 and the cancellation keep both
    // batch and session and are tried again after a pause, the cancellation without a log line.
    const std::vector<Case> cases{
        {"401", {e401}, "[Satori] Batch API error: sendEvents: unauthorized", 1, 10, true, 0, 0},
        {"gRPC 16", {grpc16}, "[Satori] Batch API error: sendEvents: unauthenticated", 1, 10, true, 0, 0},
        {"400, resend taken", {e400}, "[Satori] Batch API error: sendEvents: bad event", 2, 0, false, 0, 0},
        {"400, resend refused", {e400, e400again}, "[Satori] Retry batch failed, discarding 10 events: sendEvents: still bad", 2, 0, false, 0, 10},
        {"500", {e500}, "[Satori] Batch API error: sendEvents: internal", 1, 10, false, 1.0, 0},
        {"429", {e429}, "[Satori] Batch API error: sendEvents: slow down", 1, 10, false, 1.0, 0},
        {"cancelled", {cancel}, nullptr, 1, 10, false, 1.0, 0},
    };
    // Runs on through all cases, so no id is used twice and a case's batch can be recognised by
    // its range.
    int next = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        console.Clear();
        // Requests, received events and the rejected counter all accumulate, so the checks below
        // use differences from here.
        const int requestsBefore = Backend().Requests(Op::SendEvents);
        const std::size_t receivedBefore = Backend().ReceivedEvents().size();
        const std::int64_t rejectedBefore = Analytics().Queue().Store().Counter(SatoriEventQueue::RejectedCounter);
        Backend().PlanFaults(Op::SendEvents, c.faults);
        // Ten events queued together, then one kick: one batch of ten.
        const int first = next;
        // Goes straight to the queue, because tracking would start the pump at the first event and
        // send that one alone.
        for (int n = 0; n < 10; ++n) Analytics().Queue().Enqueue(SatoriEventRow::FromEvent(SatoriAnalyticsTestEvent(next++)));
        Analytics().Pump().Kick();
        // Long enough for the immediate resend after a 400, too short for the paused retry after a
        // 500: that is why the table has 2 attempts for one and 1 for the other.
        TickSeconds(0.5);
        if (c.logged)
            EXPECT_EQ(LinesWith(c.logged), 1);
        else
            EXPECT_TRUE(console.Lines().empty()) << console.Lines().front().text;
        EXPECT_EQ(Backend().Requests(Op::SendEvents) - requestsBefore, c.attempts);
        EXPECT_EQ(Analytics().Queue().Count(), c.keptAfter);
        EXPECT_EQ(!Sessions().CachedSession(), c.forgetsSession);
        EXPECT_EQ(Analytics().Queue().Store().Counter(SatoriEventQueue::RejectedCounter) - rejectedBefore, c.rejected);
        // An empty queue leaves nothing to retry: the ten were either taken by the resend or
        // discarded.
        if (c.keptAfter == 0) {
            const bool resent = c.rejected == 0;
            EXPECT_EQ(Backend().ReceivedEvents().size() - receivedBefore, resent ? 10u : 0u);
            continue;
        }
        if (c.retryAfterSeconds > 0) {
            // Together with the half second above, the retry has 1.5 s to get through.
            TickSeconds(c.retryAfterSeconds);
        } else {
            // The new event is what sets the pump going again; it queues up behind the ten kept
            // ones.
            Track(next++);
            TickSeconds(0.5);
        }
        EXPECT_EQ(Analytics().Queue().Count(), 0u);
        // The kept batch goes out first, as it was.
        const auto& received = Backend().ReceivedEvents();
        // At least ten, not exactly ten, as the cases that track one more event may deliver
        // eleven.
        ASSERT_GE(received.size(), receivedBefore + 10);
        EXPECT_EQ(SatoriAnalyticsTestIds({received.begin() + static_cast<std::ptrdiff_t>(receivedBefore),
                                          received.begin() + static_cast<std::ptrdiff_t>(receivedBefore) + 10}),
                  SatoriAnalyticsTestRange(first, 10));
    }

    // A transport failure that outlasts the client's retries keeps its batch, silently, until a
    // later try of the pump gets through.
    console.Clear();
    // A standing fault meets every request until it is taken away, unlike planned faults, which
    // are used up one by one; the client's own retries therefore cannot outlast it.
    Backend().SetStandingFault(Op::SendEvents, Fault{Fault::Kind::Transport});
    Track(next);
    TickSeconds(20);
    EXPECT_EQ(Analytics().Queue().Count(), 1u);
    Backend().SetStandingFault(Op::SendEvents, std::nullopt);
    // The pump may be in its longest pause when the fault is lifted, so the limit is that pause
    // plus 30 s.
    EXPECT_TRUE(TickUntil([&] { return Analytics().Queue().Count() == 0; }, SatoriFlushPump::MaxBackoffSeconds + 30));
    EXPECT_EQ(Backend().ReceivedEvents().back().Metadata.at("event_id"), "e" + std::to_string(next));
    EXPECT_TRUE(console.Lines().empty()) << console.Lines().front().text;
}

TEST_F(SatoriAnalyticsTest, AnOfflineLaunchSendsAndLosesNothingAndTheFirstSessionSendsItAllInOrder) {
    Boot();
    StoreEarlierRun(0, 5);
    // Tracked in the first frame, before the service is connected.
    Track(5);
    Tick();
    // The event tracked earlier has to end up behind the five stored ones, giving 5 + 1 = 6 queued
    // with e5 after e4.
    UseQueueFile();
    Backend().SetOffline(true);
    satori->Connect();
    // The session fetch gives up once the client's retries are spent.
    ASSERT_TRUE(TickUntil([&] { return !Analytics().Pump().IsFlushing() && Analytics().Queue().Count() == 6; }, 120));
    // Time for a stray delivery or loss to show after the pump has stopped.
    TickSeconds(5);
    EXPECT_EQ(Backend().ReceivedEvents().size(), 0u);
    EXPECT_EQ(Analytics().Queue().Count(), 6u);

    Backend().SetOffline(false);
    // Being back online is not enough here; this seventh event wakes the pump, and e0 to e6 go
    // out.
    Track(6);
    TickSeconds(1);

    EXPECT_EQ(SatoriAnalyticsTestIds(Backend().ReceivedEvents()), SatoriAnalyticsTestRange(0, 7));
    EXPECT_EQ(Analytics().Queue().Count(), 0u);
}

TEST_F(SatoriAnalyticsTest, TwoHundredFiftyEventsOfflineKeepTheNewestTwoHundredAndTheLossOfFiftyIsReportedOnce) {
    ConnectWithFile();
    Backend().SetOffline(true);
    Track(0, 250);
    Tick(2);
    // Arrives at a full queue and pushes out one more, e50, after the first fifty, e0 to e49.
    Track(250, 1);
    ASSERT_TRUE(TickUntil([&] { return !Analytics().Pump().IsFlushing(); }, 120));
    EXPECT_EQ(LinesWith("SatoriEventQueueFull"), 1);
    EXPECT_EQ(LinesWith("50 oldest events dropped"), 1);
    // 251 tracked less 200 kept makes 51, though the one report speaks of 50. The queue now runs
    // from e51 to e250.
    EXPECT_EQ(Analytics().Queue().Store().Counter(engine::SqliteQueue::EvictedCounter), 51);
    EXPECT_EQ(Analytics().Queue().Count(), 200u);
    const auto head = Analytics().Queue().PeekBatch(1);
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].Event.Metadata->at("event_id"), "e51");
}

TEST_F(SatoriAnalyticsTest, AStoredQueueAboveTheCapacityIsTrimmedAtLoadOldestFirstAndReported) {
    Boot();
    StoreEarlierRun(0, 230);
    UseQueueFile();
    // Offline, nothing can leave by being sent, so trimming alone explains the smaller count.
    Backend().SetOffline(true);
    satori->Connect();
    // No tick has passed since Connect, so the trimming is done by the time it returns. 230 - 200
    // = 30 rows go, e0 to e29, which leaves e30 at the head.
    EXPECT_EQ(Analytics().Queue().Count(), 200u);
    EXPECT_EQ(LinesWith("SatoriEventQueueTrimmed"), 1);
    EXPECT_EQ(Analytics().Queue().Store().Counter(engine::SqliteQueue::TrimmedCounter), 30);
    EXPECT_EQ(Analytics().Queue().PeekBatch(1).at(0).Event.Metadata->at("event_id"), "e30");
}

// A child process tracks events and is killed with SIGKILL at one of three moments; this
// process then connects over the same file, as the next run would, and flushes at launch.
enum class SatoriKillMoment { AfterTrack, BetweenSendAndRemoval, UnderLoad };

// Uses a real process because SIGKILL lets no destructor or last write run: what survives is what
// was already in the file. The temporary folder is made with the fixture, before the fork, so both
// processes use the same path.
class SatoriAnalyticsKillTest : public SatoriAnalyticsTest, public ::testing::WithParamInterface<SatoriKillMoment> {
protected:
    // Returns how many events the child had tracked for sure when it was killed.
    int KillChildTracking(SatoriKillMoment moment, int total) {
        // Carries the child's progress as 32-bit numbers; the parent counts them and ignores their
        // values.
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return -1;
        // Comes before this process boots or opens the file, since an open SQLite connection must
        // not be carried across a fork.
        const pid_t child = ::fork();
        if (child < 0) return -1;
        if (child == 0) {
            ::close(pipeFds[0]);
            // The child may leave only through _exit, also on an exception; otherwise the copied
            // process would go on to run the test's teardown and report results of its own.
            try {
                const auto tell = [&](std::int32_t n) {
                    if (::write(pipeFds[1], &n, sizeof n) != sizeof n) ::_exit(3);
                };
                ConnectWithFile();
                // The callback runs when the batch has been taken and its rows are still queued.
                // It reports and then sleeps for good, so the removal never happens before the
                // kill.
                if (moment == SatoriKillMoment::BetweenSendAndRemoval)
                    Backend().OnReceived([&](const std::vector<SatoriEvent>&) {
                        tell(-1);
                        for (;;) ::pause();
                    });
                else
                    Backend().SetOffline(true);
                for (int n = 0; n < total; ++n) {
                    Track(n);
                    // Sent after Track has returned, so a number the parent hears stands for an
                    // event already stored.
                    if (moment == SatoriKillMoment::UnderLoad) tell(n);
                }
                if (moment == SatoriKillMoment::AfterTrack) tell(-1);
                // Keeps the child alive until it is killed. The receive callback fires from these
                // ticks, after the loop above, so all events count as tracked in that case.
                for (;;) Tick();
            } catch (...) {
            }
            ::_exit(2);
        }
        ::close(pipeFds[1]);
        // Under load the kill lands while the child is still tracking.
        const int waitFor = moment == SatoriKillMoment::UnderLoad ? total - 30 : 1;
        // Under load 180 - 30 = 150 numbers are awaited, in the other cases a single one.
        int heard = 0;
        pollfd readable{pipeFds[0], POLLIN, 0};
        // The 30 s limit on each wait keeps a stuck child from hanging the test.
        while (heard < waitFor && ::poll(&readable, 1, 30000) > 0) {
            std::int32_t n = 0;
            // If the child exits early, read returns 0 and the loop ends. That works because the
            // parent has closed its own copy of the write end.
            if (::read(pipeFds[0], &n, sizeof n) != sizeof n) break;
            ++heard;
        }
        ::kill(child, SIGKILL);
        // Waiting for the child ensures that it is gone before this process opens the same file.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        // A child that left by _exit was not ended by a signal, so its own failures also come back
        // as -1.
        if (heard != waitFor || !WIFSIGNALED(status)) return -1;
        // Under load only the 150 events heard of are promised; later ones may or may not have
        // been stored.
        return moment == SatoriKillMoment::UnderLoad ? waitFor : total;
    }
};

TEST_P(SatoriAnalyticsKillTest, EveryEventTrackedBeforeTheKillReachesTheBackEndOnlyTheBatchInFlightTwice) {
    const SatoriKillMoment moment = GetParam();
    const int tracked = KillChildTracking(moment, moment == SatoriKillMoment::UnderLoad ? 180 : 15);
    ASSERT_GT(tracked, 0) << "the child did not get there";

    ConnectWithFile();
    TickSeconds(2);
    EXPECT_EQ(Analytics().Queue().Count(), 0u);
    std::map<std::string, int> times;
    // The record in the file holds what the child's back end took as well as what this run's back
    // end takes.
    for (const auto& id : SatoriAnalyticsTestIds(Backend().StoredReceivedEvents())) ++times[id];
    // Looking up an unknown id yields 0, so a lost event fails here.
    for (int n = 0; n < tracked; ++n) EXPECT_GE(times["e" + std::to_string(n)], 1) << n;
    // The child's first batch was its first event alone, sent as soon as it was tracked.
    const bool inFlight = moment == SatoriKillMoment::BetweenSendAndRemoval;
    // With the kill between send and removal, e0 is recorded by the child and sent again by this
    // run, hence 2. All other ids must appear once, including those under load beyond the promised
    // 150.
    for (const auto& [id, count] : times) EXPECT_EQ(count, inFlight && id == "e0" ? 2 : 1) << id;
}

INSTANTIATE_TEST_SUITE_P(Moments, SatoriAnalyticsKillTest,
                         ::testing::Values(SatoriKillMoment::AfterTrack, SatoriKillMoment::BetweenSendAndRemoval, SatoriKillMoment::UnderLoad));

}  // namespace parlor::satorianalyticstest
