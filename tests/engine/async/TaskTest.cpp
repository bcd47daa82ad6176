/*
 * Drives coroutine tasks one engine frame at a time and checks when they resume, finish, fail or
 * get canceled. Calling a coroutine runs it up to its first unfinished wait; after that Tick moves
 * the frame and time waits, while completion sources resume their waiters directly. Coroutines
 * report back through references to locals of the test, so those locals have to outlive every
 * possible resume. Tests that replace, reset or shut down the engine rely on the fixture giving
 * each test its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

using namespace engine;

class TaskTest : public parlor::test::EngineTest {};

// Records the frame number at each resume. The vector is held by reference across the waits, so it
// must outlive the task.
Task<int> FramesThenValue(std::vector<int64_t>& frames, int n) {
    for (int i = 0; i < n; ++i) {
        co_await NextFrame();
        frames.push_back(Engine::Current().GetTime().FrameCount());
    }
    co_return n * 10;
}

TEST_F(TaskTest, NextFrameResumesOncePerFrame) {
    std::vector<int64_t> frames;
    auto task = FramesThenValue(frames, 3);
    EXPECT_FALSE(task.IsCompleted());
    // The first number recorded is 1, so the frame count has already moved on when waiters resume.
    // The third tick runs the last pass and the co_return, giving 3 * 10 = 30.
    Tick(2);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
    Tick();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 30);
}

// Leaves resumedAt untouched until the wait ends, so a caller that starts it at -1 can tell a wait
// that did not finish.
Task<void> Waits(double seconds, bool unscaled, int64_t& resumedAt) {
    co_await Delay(seconds, unscaled);
    resumedAt = Engine::Current().GetTime().FrameCount();
}

TEST_F(TaskTest, DelayResumesAtTheFrameItsTimeIsReached) {
    struct Case {
        double seconds;
        bool unscaled;
        float timeScale;
        int64_t frame;
    };
    // 60 frames a second: 0.5 s is frame 30; at half time scale the scaled wait takes twice as long.
    std::vector<Case> cases = {{0.5, false, 1, 30}, {0.5, true, 1, 30}, {0.5, false, 0.5f, 60}, {0.5, true, 0.5f, 30}, {0, false, 1, 1}};
    for (auto& c : cases) {
        // A new engine for each case restarts the frame count and drops the previous time scale.
        // Waits reads Engine::Current(), which must therefore name this new engine.
        engine = std::make_unique<Engine>();
        engine->GetTime().SetTimeScale(c.timeScale);
        int64_t at = -1;
        auto task = Waits(c.seconds, c.unscaled, at);
        // A hundred frames cover the slowest case: 0.5 s at half scale is 1 s of real time, or 60
        // frames. A zero delay still waits for the next frame, hence frame 1.
        Tick(100);
        EXPECT_EQ(at, c.frame) << c.seconds << " s, unscaled " << c.unscaled << ", scale " << c.timeScale;
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
}

// The delay is 600 frames long, far more than the tests here tick, so the token is what ends it.
// Cancellation leaves the co_await as an exception and skips the assignment.
Task<void> WaitWithToken(CancellationToken token, bool& reachedEnd) {
    co_await Delay(10, true, token);
    reachedEnd = true;
}

TEST_F(TaskTest, CancellationEndsAWaitAsCanceled) {
    CancellationTokenSource source;
    bool reached = false;
    auto task = WaitWithToken(source.Token(), reached);
    Tick(5);
    source.Cancel();
    Tick();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(reached);
    // Asking a canceled task for its result throws, even for Task<void>, so cancellation cannot
    // pass for success.
    EXPECT_THROW(task.Result(), OperationCanceledException);
}

TEST_F(TaskTest, CancelAfterTimesOutAndLinkedSourcesFollow) {
    CancellationTokenSource outer;
    auto linked = CancellationTokenSource::CreateLinked({outer.Token()});
    CancellationTokenSource timed;
    // A quarter second is 15 frames: after 14 ticks the task must still wait, and after 16 it must
    // be canceled.
    timed.CancelAfter(0.25);
    bool reachedA = false, reachedB = false;
    auto a = WaitWithToken(linked->Token(), reachedA);
    auto b = WaitWithToken(timed.Token(), reachedB);
    Tick(14);
    EXPECT_FALSE(b.IsCompleted());
    Tick(2);
    EXPECT_TRUE(b.IsCanceled());
    EXPECT_FALSE(a.IsCompleted());
    outer.Cancel();
    // The linked source reports the request at once, before any tick; the coroutine waiting on its
    // token is given a frame to unwind.
    EXPECT_TRUE(linked->IsCancellationRequested());
    Tick();
    EXPECT_TRUE(a.IsCanceled());
}

TEST_F(TaskTest, AlreadyCanceledTokenDoesNotWait) {
    CancellationTokenSource source;
    source.Cancel();
    bool reached = false;
    auto task = WaitWithToken(source.Token(), reached);
    Tick();
    EXPECT_TRUE(task.IsCanceled());
}

// A component whose coroutine outlives it; resuming it would write freed memory.
class Worker : public Component {
public:
    // Takes no token and has no exit of its own, so it can end only by being canceled from
    // outside. It touches _count after each wait, which needs the component alive.
    Task<void> Work(int& steps) {
        for (;;) {
            co_await NextFrame();
            ++_count;
            steps = _count;
        }
    }
    // The wait is 60 frames at normal time scale, while the test destroys the object after 3, so
    // the object's token fires first.
    Task<void> WorkWithToken(int& steps) {
        co_await Delay(1, false, GetGameObject().GetCancellationTokenOnDestroy());
        steps = ++_count;
    }

private:
    int _count = 0;
};

TEST_F(TaskTest, OwnerDestroyedMidAwaitNeverResumes) {
    auto* o = engine->Scenes().ActiveScene().CreateObject("w");
    auto* worker = o->AddComponent<Worker>();
    int steps = 0, tokenSteps = 0;
    auto task = worker->Work(steps);
    auto tokenTask = worker->WorkWithToken(tokenSteps);
    Tick(3);
    EXPECT_EQ(steps, 3);
    engine->Destroy(o);
    Tick(5);
    // Three ticks give 3 steps. The fourth frame resumes Work once more before the object goes at
    // its end, and the remaining four ticks add nothing.
    EXPECT_EQ(steps, 4) << "the object lives until the end of the frame it was destroyed in";
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(tokenTask.IsCanceled());
    EXPECT_EQ(tokenSteps, 0);
}

TEST_F(TaskTest, WhenAllAndWhenAny) {
    TaskCompletionSource<void> a, b;
    auto all = WhenAll(std::vector<Task<void>>{a.GetTask(), b.GetTask()});
    auto any = WhenAny(std::vector<Task<void>>{a.GetTask(), b.GetTask()});
    // No tick is needed: completing a source updates the combined tasks within the call. WhenAny
    // yields the position in the vector, and b is at 1.
    b.SetResult();
    EXPECT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_FALSE(all.IsCompleted());
    a.SetResult();
    EXPECT_TRUE(all.IsCompletedSuccessfully());

    TaskCompletionSource<int> x, y;
    auto values = WhenAll(std::vector<Task<int>>{x.GetTask(), y.GetTask()});
    y.SetResult(2);
    // One failure faults the whole set although y already has its value, and Result rethrows the
    // original exception type.
    x.TrySetException(std::make_exception_ptr(std::runtime_error("x failed")));
    EXPECT_TRUE(values.IsFaulted());
    EXPECT_THROW(values.Result(), std::runtime_error);
}

TEST_F(TaskTest, DroppedCompletionSourceCancelsItsWaiters) {
    Task<int> task;
    {
        TaskCompletionSource<int> source;
        // The task stays usable after its source is gone; losing the source without a result is
        // what cancels it.
        task = source.GetTask();
    }
    EXPECT_TRUE(task.IsCanceled());
    TaskCompletionSource<int> done;
    done.SetResult(4);
    // A source completes once. Set calls throw on a second attempt, while Try calls return false
    // and leave the first outcome in place.
    EXPECT_THROW(done.SetResult(5), std::logic_error);
    EXPECT_FALSE(done.TrySetCanceled());
}

Task<void> Fails() {
    co_await NextFrame();
    throw std::runtime_error("lost failure");
}

TEST_F(TaskTest, ForgetLogsAFailure) {
    ConsoleCapture console;
    Console::SetStderrEnabled(false);
    // The task is dropped before it fails one frame later, so the console is the only place the
    // exception can show up.
    Fails().Forget();
    Tick();
    // This switch is global, so leaving it off would silence stderr for later tests in the same
    // process.
    Console::SetStderrEnabled(true);
    EXPECT_TRUE(console.Contains("lost failure"));
}

TEST_F(TaskTest, WaitUntilPollsEachFrame) {
    int value = 0;
    // The value comes in as a parameter because a capture would live in the outer lambda object,
    // which is destroyed at the end of this statement while the coroutine still waits.
    auto task = [](int& v) -> Task<void> { co_await WaitUntil([&v] { return v >= 3; }); }(value);
    Tick();
    value = 3;
    // Changing the value resumes nothing by itself; the condition is looked at again on the next
    // tick.
    EXPECT_FALSE(task.IsCompleted());
    Tick();
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, EngineShutdownUnwindsWaitingCoroutines) {
    // The sanitizer build turns a leaked or double-destroyed frame into a failure here.
    TaskCompletionSource<void> never;
    auto outer = [](Task<void> inner) -> Task<void> {
        co_await Delay(100);
        co_await inner;
    }(never.GetTask());
    // A second coroutine waits on the first, so shutdown has to unwind a chain and not just the
    // one in Delay.
    auto chained = [](Task<void> first) -> Task<void> { co_await first; }(outer);
    Tick();
    engine.reset();
    EXPECT_TRUE(outer.IsCanceled());
}

TEST_F(TaskTest, AWaitBegunAfterShutdownUnwindsItsCoroutineAndNothingElse) {
    // A pop-up that answers while the game closes resumes its flow after the scheduler has shut
    // down; the flow's next wait unwinds it at once. The sanitizer build fails here if the wait
    // reads its own awaiter after that.
    CancellationTokenSource source;
    // Both passes use the same engine, so in the second one the flow starts, and Shutdown is
    // called, on a scheduler that is already shut down.
    for (bool cancellable : {false, true}) {
        SCOPED_TRACE(cancellable ? "cancellable" : "plain");
        TaskCompletionSource<int> answer;
        bool resumed = false;
        auto flow = [](Task<int> a, CancellationToken token, bool& after) -> Task<void> {
            co_await a;
            co_await NextFrame(token);
            after = true;
        }(answer.GetTask(), cancellable ? source.Token() : CancellationToken{}, resumed);
        Tick();
        engine->Tasks().Shutdown();
        // The flow resumes inside this call and reaches NextFrame, which cancels it there and
        // then; no tick follows that could do it.
        answer.SetResult(1);
        EXPECT_FALSE(resumed);
        EXPECT_TRUE(flow.IsCanceled());
    }
}

TEST_F(TaskTest, SceneLoadsAsynchronouslyAndUnknownAddressFails) {
    std::vector<std::string> order;
    engine->Scenes().Registry().Register("Menu", [&](Scene& scene) {
        scene.CreateObject("root");
        order.push_back("built");
    });
    auto load = engine->Scenes().LoadSceneAsync("Menu");
    EXPECT_FALSE(load.IsCompleted());
    Tick();
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    // The pointer is good until the unload below finishes, after which the scene is looked up by
    // name instead.
    Scene* scene = load.Result();
    EXPECT_EQ(scene->RootObjects().size(), 1u);
    EXPECT_TRUE(scene->RootObjects()[0]->ActiveInHierarchy());

    auto unload = engine->Scenes().UnloadSceneAsync(*scene);
    Tick();
    EXPECT_TRUE(unload.IsCompletedSuccessfully());
    EXPECT_EQ(engine->Scenes().FindScene("Menu"), nullptr);

    // An unknown address faults immediately, without waiting for a frame as a known one does.
    auto missing = engine->Scenes().LoadSceneAsync("Nowhere");
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), SceneLoadError);
}

}  // namespace
