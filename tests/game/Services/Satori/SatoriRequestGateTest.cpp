/*
 * Checks that the gate runs asynchronous requests one at a time, in the order they were asked for,
 * and passes the turn on whether a request succeeds or fails. The fixture's requests write to a
 * shared log when they start and end, and stay open until the test completes the matching entry in
 * answers. Shutting down the task scheduler must cancel the running request and the waiting ones
 * and free what they hold.
 */
#include "Services/Satori/SatoriRequestGate.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace parlor::requestgatetest {

// Requests answered when the test says so, recording when each started and ended.
class SatoriRequestGateTest : public ::parlor::test::EngineTest {
protected:
    // Returns the call without making it, so "start" is logged when the gate invokes it and not
    // when the test asks. The completion source stored in answers completes the same task that
    // Finish awaits.
    std::function<engine::Task<int>()> Request(int id) {
        return [this, id] {
            log.push_back("start " + std::to_string(id));
            engine::TaskCompletionSource<int> answer;
            answers.push_back(answer);
            return Finish(id, answer.GetTask());
        };
    }
    // A coroutine of its own with parameters by value, so id and answer live in its frame while it
    // is suspended. The lambda above is an ordinary function whose captures are no longer needed
    // once it returns.
    engine::Task<int> Finish(int id, engine::Task<int> answer) {
        const int value = co_await answer;
        log.push_back("end " + std::to_string(id));
        co_return value;
    }

    SatoriRequestGate gate;
    std::vector<std::string> log;
    std::vector<engine::TaskCompletionSource<int>> answers;
};

TEST_F(SatoriRequestGateTest, RequestsOfOneFrameRunOneAfterTheOtherInTheOrderTheyAsked) {
    auto first = gate.RunExclusiveAsync<int>(Request(1));
    auto second = gate.RunExclusiveAsync<int>(Request(2));
    auto third = gate.RunExclusiveAsync<int>(Request(3));
    EXPECT_EQ(log, (std::vector<std::string>{"start 1"}));
    // The running request isn't counted as waiting: three asked, one runs, two wait.
    EXPECT_EQ(gate.WaitingCount(), 2u);
    Tick(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start 1"})) << "the second waits for the first however long it takes";

    answers[0].SetResult(10);
    // No Tick comes between the answer and this check: completing the first request ends it and
    // starts the second within SetResult.
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "end 1", "start 2"}));
    answers[1].SetResult(20);
    // answers[2] exists by now because answering the second request has just started the third,
    // which added it.
    answers[2].SetResult(30);
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "end 1", "start 2", "end 2", "start 3", "end 3"}));
    EXPECT_EQ(first.Result(), 10);
    EXPECT_EQ(second.Result(), 20);
    EXPECT_EQ(third.Result(), 30);
    EXPECT_FALSE(gate.IsBusy());
}

TEST_F(SatoriRequestGateTest, AShutdownDestroysTheRunningRequestAndEveryoneWaitingBehindIt) {
    // Each request's frames hold a copy; once they are all gone only the test's are left.
    auto held = std::make_shared<int>(0);
    auto neverAnswered = [held]() -> engine::Task<int> {
        co_await engine::WaitUntil([] { return false; });
        co_return *held;
    };
    // Two copies at this point, held itself and the capture in neverAnswered. Anything above that
    // belongs to the requests made below.
    const long ownCopies = held.use_count();
    auto running = gate.RunExclusiveAsync<int>(neverAnswered);
    auto second = gate.RunExclusiveAsync<int>(neverAnswered);
    auto third = gate.RunExclusiveAsync([held]() -> engine::Task<void> { return engine::Task<void>::CompletedTask(); });
    Tick();
    ASSERT_EQ(gate.WaitingCount(), 2u);
    // Without this the count after the shutdown would prove nothing, as the requests might never
    // have held a copy.
    ASSERT_GT(held.use_count(), ownCopies);

    engine->Tasks().Shutdown();
    EXPECT_EQ(held.use_count(), ownCopies) << "a waiter left behind and the gate's state would keep each other for ever";
    EXPECT_EQ(gate.WaitingCount(), 0u);
    EXPECT_FALSE(gate.IsBusy());
    EXPECT_TRUE(running.IsCanceled());
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_TRUE(third.IsCanceled());
}

TEST_F(SatoriRequestGateTest, AFailureReleasesTheGateAndReachesItsCaller) {
    struct Case {
        const char* name;
        std::function<engine::Task<int>()> call;
    };
    // The first call throws before there is a task to await; the second hands back a task that has
    // already failed. The gate has to survive both.
    const std::vector<Case> cases{
        {"throws while starting", [] () -> engine::Task<int> { throw std::runtime_error("no transport"); }},
        {"fails on its way", [] { return engine::Task<int>::FromException(std::make_exception_ptr(std::runtime_error("refused"))); }},
    };
    for (const Case& c : cases) {
        log.clear();
        // The blocker must be answers[0] again in the second round.
        answers.clear();
        auto blocker = gate.RunExclusiveAsync<int>(Request(1));
        auto failing = gate.RunExclusiveAsync<int>(c.call);
        auto next = gate.RunExclusiveAsync<int>(Request(2));
        // This one answer ends the blocker, runs the failing call and starts the next request, so
        // the checks need no Tick.
        answers[0].SetResult(1);
        EXPECT_TRUE(failing.IsFaulted()) << c.name;
        EXPECT_THROW(failing.Result(), std::runtime_error) << c.name;
        EXPECT_EQ(log, (std::vector<std::string>{"start 1", "end 1", "start 2"})) << c.name << ": the next request starts";
        answers[1].SetResult(2);
        EXPECT_EQ(next.Result(), 2) << c.name;
        EXPECT_FALSE(gate.IsBusy()) << c.name;
    }

    // A void request that throws at once leaves the gate free too.
    auto thrown = gate.RunExclusiveAsync([]() -> engine::Task<void> { throw std::logic_error("bad call"); });
    // The exception was kept in the returned task and comes out here, not from RunExclusiveAsync.
    EXPECT_THROW(thrown.Result(), std::logic_error);
    EXPECT_FALSE(gate.IsBusy());
}

}  // namespace parlor::requestgatetest
