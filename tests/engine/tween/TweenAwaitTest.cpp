/*
 * Checks that a coroutine waiting on a tween resumes exactly once, whichever way the tween ends.
 * WaitFor is the common probe: it suspends on a tween handle, then counts its resumption in the
 * caller's variable. Choreography chains a tween and a sequence to show that code resumed by one
 * tween can start the next. Time moves in the fixture's whole frames, so every expected moment is
 * a multiple of 1/60 s.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "TweenFixture.h"

namespace engine {
namespace {

class TweenAwaitTest : public TweenFixture {
protected:
    // Both lambdas hold a reference to value, so the caller's float must outlive the tween.
    Tween Linear(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

// The handle is taken by value and lives in the coroutine frame, while resumed and
// activeWhenResumed point into the test and must outlive the wait.
Task<void> WaitFor(Tween tween, int& resumed, bool* activeWhenResumed = nullptr) {
    co_await tween.AwaitCompletion();
    ++resumed;
    if (activeWhenResumed) *activeWhenResumed = tween.IsActive();
}

TEST_F(TweenAwaitTest, WaitersResumeHoweverTheTweenEnds) {
    struct Case {
        const char* name;
        std::function<void(Tween&, GameObject&)> end;  // null: let it run to completion
        int framesAfter;
    };
    const Case cases[] = {
        {"completes", nullptr, 30},
        {"killed", [](Tween& t, GameObject&) { t.Kill(); }, 0},
        {"killed completing", [](Tween& t, GameObject&) { t.Kill(true); }, 0},
        {"target destroyed", [this](Tween&, GameObject& o) { engine.Destroy(&o); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = NewObject();
        // Tells the cases apart at the end of the loop: it is empty once the target has been
        // destroyed, and the other cases still have an object to remove.
        Ref<GameObject> ref(&object);
        Tween tween = Tweens::MoveLocal(object.GetTransform(), {1, 0, 0}, 1);
        int resumed = 0;
        bool active = true;
        Task<void> task = WaitFor(tween, resumed, &active);
        // Half of the one-second move, so the wait is still pending when the case ends the tween.
        // The completing case needs the other 30 frames, and the kills must resume the waiter with
        // no further frame.
        Frames(30);
        EXPECT_EQ(resumed, 0);
        if (c.end) c.end(tween, object);
        Frames(c.framesAfter);
        EXPECT_EQ(resumed, 1);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_FALSE(active);  // the tween is already gone for the resumed code
        if (ref) engine.DestroyImmediate(ref.Get());
    }
}

TEST_F(TweenAwaitTest, AwaitingADeadTweenReturnsAtOnce) {
    float value = 0;
    Tween tween = Linear(value, 1, 0.1f);
    Frames(10);
    int resumed = 0;
    // No frame runs between this call and the check, so the coroutine must get past its co_await
    // without suspending.
    WaitFor(tween, resumed).Forget();
    EXPECT_EQ(resumed, 1);
    // A default handle refers to no tween and counts as finished.
    WaitFor(Tween(), resumed).Forget();
    EXPECT_EQ(resumed, 2);
}

Task<void> Choreography(float& x, std::vector<float>& seen) {
    // Each step starts from inside the tween phase that ended the previous one.
    co_await Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f).AwaitCompletion();
    seen.push_back(x);
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Tweens::To([&] { return x; }, [&](float v) { x = v; }, 0.0f, 0.5f))
        .AppendInterval(0.25f);
    co_await sequence.AwaitCompletion();
    seen.push_back(x);
}

TEST_F(TweenAwaitTest, ACoroutineChainsTweensOneAfterAnother) {
    float x = 0;
    std::vector<float> seen;
    Task<void> task = Choreography(x, seen);
    RunUntil(0.5f);
    EXPECT_EQ(seen, std::vector<float>{10});
    // The next tween was made during the tween phase, so it starts with the next frame.
    RunUntil(0.75f);
    EXPECT_NEAR(x, 2.5f, 1e-4f);  // OutQuad at half-way: 10 - 10 * 0.75
    // The first tween ends at 0.5 s, the second at 1.0 s and the interval at 1.25 s, so the task
    // is still waiting here although x has already reached 0.
    RunUntil(1.2f);
    EXPECT_FALSE(task.IsCompleted());
    RunUntil(1.25f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(seen, (std::vector<float>{10, 0}));
}

TEST_F(TweenAwaitTest, AWaiterOnANestedTweenResumesWhenItsPartEnds) {
    float x = 0, y = 0;
    Tween first = Linear(x, 1, 0.5f);
    Sequence sequence = Tweens::Sequence();
    sequence.Append(first).Append(Linear(y, 1, 0.5f));
    int resumed = 0;
    // The handle stays awaitable after Append. The waiter follows its own part, which ends at 0.5
    // s, not the sequence, which runs to 1 s.
    WaitFor(first, resumed).Forget();
    RunUntil(0.5f);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(sequence.IsActive());
}

}  // namespace
}  // namespace engine
