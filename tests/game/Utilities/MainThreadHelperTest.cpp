/*
 * Checks a queue that carries work from any thread to the main one. Init records the calling
 * thread, QueueOnMainThread stores an action, and Instance().Update() runs the stored actions in
 * order on the recorded thread. That thread and the queue are shared through static calls, so the
 * fixture resets them around each test. A test that doesn't call Init relies on every thread
 * counting as main.
 */
#include "Utilities/MainThreadHelper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Console.h"

namespace parlor {
namespace {

class MainThreadHelperTest : public ::testing::Test {
protected:
    // Resetting before the test as well as after it drops a thread or action left behind by code
    // outside this fixture.
    void SetUp() override { MainThreadHelper::Reset(); }
    void TearDown() override { MainThreadHelper::Reset(); }

    // The result is a plain bool: join() waits for the write and makes it visible here, so no
    // atomic is needed.
    static bool OnMainThreadSeenFromAnotherThread() {
        bool result = false;
        std::thread([&] { result = MainThreadHelper::IsCurrentlyOnMainThread(); }).join();
        return result;
    }

    // Has no lock. Actions append to it on the thread that drains, and the tests read it only
    // after Update() has returned or that thread has been joined.
    std::vector<std::string> journal;
};

TEST_F(MainThreadHelperTest, EveryThreadCountsAsMainUntilOneIsRecorded) {
    EXPECT_TRUE(MainThreadHelper::IsCurrentlyOnMainThread());
    EXPECT_TRUE(OnMainThreadSeenFromAnotherThread());
    MainThreadHelper::Init();
    EXPECT_TRUE(MainThreadHelper::IsCurrentlyOnMainThread());
    EXPECT_FALSE(OnMainThreadSeenFromAnotherThread());
}

TEST_F(MainThreadHelperTest, ActionsFromAnotherThreadRunOnTheMainThreadInQueueOrder) {
    MainThreadHelper::Init();
    const auto mainId = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread([&] {
        // The loop variable is captured by value because the actions run after the loop and its
        // thread have ended.
        for (int i = 1; i <= 3; ++i)
            MainThreadHelper::QueueOnMainThread([&, i] {
                journal.push_back("a" + std::to_string(i));
                ranOn.push_back(std::this_thread::get_id());
            });
    }).join();
    EXPECT_TRUE(journal.empty()) << "nothing runs before the drain";
    MainThreadHelper::Instance().Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>(3, mainId)));
}

TEST_F(MainThreadHelperTest, AnActionQueuedDuringTheDrainRunsInTheSameDrainAfterTheOthers) {
    // The inner call queues while Update() is running an action, when "second" is already waiting,
    // so it lands third. A non-recursive lock shared with QueueOnMainThread and held during the
    // action would hang here.
    MainThreadHelper::QueueOnMainThread([&] {
        journal.push_back("first");
        MainThreadHelper::QueueOnMainThread([&] { journal.push_back("queued by first"); });
    });
    MainThreadHelper::QueueOnMainThread([&] { journal.push_back("second"); });
    MainThreadHelper::Instance().Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "queued by first"}));
    MainThreadHelper::Instance().Update();  // empty: returns at once
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(MainThreadHelperTest, UpdateOffTheMainThreadLeavesTheQueueAlone) {
    MainThreadHelper::Init();
    MainThreadHelper::QueueOnMainThread([&] { journal.push_back("ran"); });
    // The refused call must neither run the action nor drop it: the journal stays empty here, and
    // the next Update() still finds it.
    std::thread([] { MainThreadHelper::Instance().Update(); }).join();
    EXPECT_TRUE(journal.empty());
    MainThreadHelper::Instance().Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"ran"}));
}

TEST_F(MainThreadHelperTest, AThrowingActionIsLoggedAndTheRestStillRun) {
    engine::ConsoleCapture capture;
    MainThreadHelper::QueueOnMainThread([&] { journal.push_back("before"); });
    MainThreadHelper::QueueOnMainThread([] { throw std::runtime_error("sdk callback failed"); });
    // An int isn't derived from std::exception, so a handler for that type alone would let this
    // one escape and "after" would never run.
    MainThreadHelper::QueueOnMainThread([] { throw 42; });
    MainThreadHelper::QueueOnMainThread([&] { journal.push_back("after"); });
    MainThreadHelper::Instance().Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(capture.Count(engine::LogType::Exception), 2u);
    EXPECT_TRUE(capture.Contains("runtime_error: sdk callback failed"));
}

TEST_F(MainThreadHelperTest, ManyThreadsQueueWhileTheMainThreadDrains) {
    MainThreadHelper::Init();
    constexpr int kThreads = 4, kPerThread = 2000;
    std::vector<std::vector<int>> seen(kThreads);  // touched only on the main thread
    std::atomic<int> finished{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            // t and i are copied because both loops move on before the action runs; seen is shared
            // and outlives every drain.
            for (int i = 0; i < kPerThread; ++i) MainThreadHelper::QueueOnMainThread([&seen, t, i] { seen[t].push_back(i); });
            // Counted only after the thread's last queue call, so once finished reaches 4 all 8000
            // actions have been queued.
            ++finished;
        });
    while (finished < kThreads) MainThreadHelper::Instance().Update();
    // Joined before the assertions: a failed ASSERT returns at once, and destroying a joinable
    // std::thread ends the program.
    for (auto& producer : producers) producer.join();
    // The last actions may arrive after the loop's final Update() but before its condition sees
    // the count, so one more drain is needed.
    MainThreadHelper::Instance().Update();

    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread)) << "thread " << t;
        // Order is checked per producer only, since how the threads interleave differs from run to
        // run.
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "each thread's actions keep their order";
    }
}

}  // namespace
}  // namespace parlor
