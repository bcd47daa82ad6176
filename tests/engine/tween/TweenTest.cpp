/*
 * Exercises single tweens through the public handles: easing, delays, loops, time scale, killing,
 * pausing, lost targets and callbacks that change the set of running tweens. Each test ties a
 * tween to local variables, advances the fixture's engine by whole frames and compares the values
 * with ones worked out by hand. Sixty frames make one second, so 30 frames are half of a
 * one-second tween. Values in mid-flight are compared within a tolerance, while end values are
 * mostly compared exactly, because a finished tween must land on its end value and not near it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Ref.h"
#include "TweenFixture.h"

namespace engine {
namespace {

class TweenTest : public TweenFixture {
protected:
    // Linear easing keeps the expected values simple: progress equals elapsed time over duration.
    // The tween refers to value, so it must be finished or killed before value goes out of scope,
    // unless no more frames run.
    Tween Linear(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, FloatTweenPassesThroughTheEasedValuesAndEndsExactly) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    // From 2 to 12 over one second: value = 2 + 10 * ease(t).
    const Case cases[] = {
        {Ease::Linear, 0.25f, 4.5f},   {Ease::InQuad, 0.5f, 4.5f},      {Ease::OutCubic, 0.5f, 10.75f},
        {Ease::InOutSine, 0.5f, 7.0f}, {Ease::OutBack, 0.5f, 12.876975f}, {Ease::OutBounce, 0.5f, 9.65625f},
    };
    // Worked values: InQuad at 0.5 is 0.25, giving 2 + 2.5 = 4.5, and OutCubic at 0.5 is 1 - 0.125
    // = 0.875, giving 10.75. OutBack overshoots, so its value lies above the end value of 12 while
    // the tween is still playing.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        float value = 2;
        Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 12.0f, 1.0f).SetEase(c.ease);
        // Adding 0.5 before the cast rounds to the nearest frame: 0.25 s becomes 15 frames.
        Frames(static_cast<int>(c.at * 60 + 0.5f));
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_TRUE(tween.IsPlaying());
        // A further full second takes both the 15-frame and the 30-frame cases past their end.
        Frames(60);
        EXPECT_EQ(value, 12.0f);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndValuesAreExactForEveryValueType) {
    float f = 0.1f;
    Vector2 v2{0.1f, 0.2f};
    Vector3 v3{0.3f, 0.1f, 0.7f};
    Color color{0.1f, 0.2f, 0.3f, 0.4f};
    const Vector2 endV2{0.7f, -1.3f};
    const Vector3 endV3{0.9f, 2.2f, -0.3f};
    const Color endColor{0.9f, 0.7f, 0.3f, 0.1f};
    Tweens::To([&] { return f; }, [&](float v) { f = v; }, 0.7f, 0.5f).SetEase(Ease::InOutQuad);
    Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, endV2, 0.5f);
    Tweens::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, endV3, 0.5f).SetEase(Ease::OutElastic);
    Tween fade = Tweens::To([&] { return color; }, [&](Color v) { color = v; }, endColor, 0.5f).SetEase(Ease::Linear);
    // Half of the 0.5 s tweens. The linear fade is half-way too: red goes from 0.1 to 0.9 and
    // stands at 0.5, alpha from 0.4 to 0.1 and stands at 0.25.
    Frames(15);
    EXPECT_NEAR(color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(color.a, 0.25f, 1e-4f);
    Frames(15);
    // Exact comparison on purpose: adding a scaled difference to the start value can miss the end
    // by a rounding error, and these start and end values have no exact binary form.
    EXPECT_EQ(f, 0.7f);
    EXPECT_EQ(v2, endV2);
    EXPECT_EQ(v3, endV3);
    EXPECT_EQ(color, endColor);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, CustomEaseCurveShapesTheProgress) {
    float value = 0;
    // The later SetEase replaces the linear ease set by the helper. Half-way the curve gives 0.5
    // cubed, 0.125, and 8 times that is 1.
    Linear(value, 8, 1).SetEase([](float t) { return t * t * t; });
    Frames(30);
    EXPECT_NEAR(value, 1.0f, 1e-4f);
}

TEST_F(TweenTest, DelayHoldsTheTweenAndItReadsItsStartValueWhenItBegins) {
    float value = 0;
    int starts = 0;
    Tween tween = Linear(value, 10, 1).SetDelay(0.5f).OnStart([&] { ++starts; });
    Frames(15);
    EXPECT_EQ(starts, 0);
    value = 6;  // changed during the delay: the tween starts from here
    Frames(30);  // 0.75 s: a quarter into the tween
    EXPECT_EQ(starts, 1);
    // A quarter of the way from 6 to 10 is 7. Had the start been read when the tween was created,
    // the value would be 2.5.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    // The duration includes the delay: 0.5 + 1.
    EXPECT_FLOAT_EQ(tween.Duration(), 1.5f);
    Frames(45);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float at;
        float expected;
        bool active;
    };
    // 0 -> 10 in one second per play.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25f, 2.5f, true},
        {LoopType::Restart, 3, 3.0f, 10.0f, false},
        {LoopType::Yoyo, 2, 0.5f, 5.0f, true},
        {LoopType::Yoyo, 2, 1.25f, 7.5f, true},
        {LoopType::Yoyo, 2, 2.0f, 0.0f, false},
        {LoopType::Yoyo, 3, 3.0f, 10.0f, false},
        {LoopType::Incremental, 2, 1.5f, 15.0f, true},
        {LoopType::Incremental, 2, 2.0f, 20.0f, false},
        {LoopType::Yoyo, -1, 5.25f, 7.5f, true},
    };
    // Yoyo runs every second play backwards, so two plays end at 0 and three at 10. Incremental
    // starts each play where the last one ended: at 1.5 s it is half-way from 10 to 20. The
    // endless yoyo at 5.25 s is a quarter into its sixth play, a backward one, hence 7.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " loops " << c.loops
                                        << " at " << c.at);
        float value = 0;
        int steps = 0;
        Tween tween = Linear(value, 10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Frames(static_cast<int>(c.at * 60 + 0.5f));
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(tween.IsActive(), c.active);
        // One step for each finished play, the last one included: 1.25 s gives 1 and 3 s gives 3.
        EXPECT_EQ(steps, static_cast<int>(c.at + 1e-3f));
        // The cases that are still running refer to this iteration's value and steps, so they must
        // be stopped before those go out of scope and the next case ticks the engine.
        tween.Kill();
    }
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    engine.GetTime().SetTimeScale(0.5f);
    float scaled = 0, unscaled = 0, counter = 0;
    std::vector<std::string> calls;
    Tween slow = Linear(scaled, 10, 1);
    Tween real = Linear(unscaled, 10, 1).SetUpdate(true);
    Tweens::Float(0, 10, 1, [&](float v) { counter = v; }).SetEase(Ease::Linear);
    Tweens::DelayedCall(0.5f, [&] { calls.push_back("scaled"); });
    Tweens::DelayedCall(0.5f, [&] { calls.push_back("unscaled"); }, true);
    // Half a second of real time is a quarter of a second of scaled time, so the scaled tweens
    // reach 2.5 and the unscaled one 5. The scaled call is due after a full real second.
    Frames(30);
    EXPECT_NEAR(scaled, 2.5f, 1e-4f);
    EXPECT_NEAR(counter, 2.5f, 1e-4f);
    EXPECT_NEAR(unscaled, 5.0f, 1e-4f);
    EXPECT_EQ(calls, std::vector<std::string>{"unscaled"});
    Frames(30);
    EXPECT_EQ(unscaled, 10.0f);
    EXPECT_FALSE(real.IsActive());
    EXPECT_NEAR(scaled, 5.0f, 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"unscaled", "scaled"}));
    Frames(60);
    EXPECT_EQ(scaled, 10.0f);
    EXPECT_FALSE(slow.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float expected;
        int completions;
    };
    for (const Case& c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
        SCOPED_TRACE(c.complete);
        float value = 0;
        int completions = 0, kills = 0;
        Tween tween = Linear(value, 10, 1).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
        Frames(30);
        // A copy is a second handle to the same tween, so killing through one must show in the
        // other.
        Tween copy = tween;
        tween.Kill(c.complete);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_FALSE(copy.IsActive());
        // Every further call through a dead handle is a no-op.
        copy.Kill(true);
        copy.Complete();
        copy.SetLoops(3).Play();
        Frames(60);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(completions, c.completions);
        // Completing by a kill also raises OnKill, and the calls on the dead copy must not raise
        // it again.
        EXPECT_EQ(kills, 1);
    }
    // A handle that never had a tween takes the same calls as one whose tween is gone.
    Tween empty;
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, CompletingAnEndlessLoopEndsTheCurrentPlay) {
    float value = 0;
    int completions = 0;
    Tween tween = Linear(value, 10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Frames(90);  // half-way back in the second play
    // An endless loop has no last play to jump to, so the current one is finished. The second play
    // runs from 10 back to 0, which is why the value ends at 0.
    tween.Complete();
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PauseHoldsTheValueAndPlayResumes) {
    float value = 0;
    Tween tween = Linear(value, 10, 1);
    Frames(30);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // Paused frames do not count towards progress. The 30 frames before and the 15 after make 0.75
    // s played, hence 7.5.
    Frames(30);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    tween.Play();
    Frames(15);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensWithoutCompleting) {
    GameObject& object = NewObject();
    Transform& transform = object.GetTransform();
    int completions = 0, kills = 0;
    Tween move = Tweens::MoveLocal(transform, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; })
                     .OnKill([&] { ++kills; });
    Tween scale = Tweens::ScaleLocal(transform, 2.0f, 1).OnKill([&] { ++kills; });
    Frames(30);
    EXPECT_NEAR(transform.LocalPosition().x, 5.0f, 1e-4f);
    engine.Destroy(&object);
    Frames(2);  // destroyed at the end of the first, noticed by the tweens in the second
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(completions, 0);
    // Both tweens report to the same counter, so 2 means one OnKill for each.
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, TargetDestroyedByAnotherTweensCallbackIsNotTouchedAgain) {
    GameObject& object = NewObject();
    Ref<GameObject> ref(&object);
    float driver = 0;
    // Runs first in the frame and destroys the object the second tween moves.
    Linear(driver, 1, 1).OnUpdate([&] {
        // The callback keeps running after the object is gone, and the check on ref stops it from
        // destroying the object a second time.
        if (driver > 0.5f && ref) engine.DestroyImmediate(ref.Get());
    });
    // Lasts 2 s, far longer than the 40 frames run here, so it can be inactive at the end only
    // because its target vanished.
    Tween move = Tweens::MoveLocal(ref->GetTransform(), {10, 0, 0}, 2);
    Frames(40);  // ASan reports any write through the freed transform
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, KillTweensOfFindsTargetAndLink) {
    GameObject& a = NewObject("A");
    GameObject& b = NewObject("B");
    float value = 0;
    Tweens::MoveLocal(a.GetTransform(), {1, 1, 1}, 1);
    Tweens::RotateLocal(a.GetTransform(), 90, 1);
    Tween other = Tweens::MoveLocal(b.GetTransform(), {1, 1, 1}, 1);
    Tween linked = Linear(value, 1, 1).SetLink(a);
    // The move and the rotation have A's transform as their target. The linked tween has no such
    // target and is found through the game object instead.
    EXPECT_EQ(Tweens::KillTweensOf(a.GetTransform()), 2);
    EXPECT_TRUE(linked.IsActive());
    // The first call already removed the other two, so the linked tween is the one left to count.
    // Passing true completes it, which puts value at 1.
    EXPECT_EQ(Tweens::KillTweensOf(a, true), 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweensDuringUpdate) {
    float a = 0, b = 0, c = 0, chained = 0;
    Tween tb = Linear(b, 10, 1);
    // Declared empty so that the callback below can capture it by reference. The real tween is
    // assigned before the first frame runs.
    Tween tc;
    Tween ta = Linear(a, 10, 0.5f).OnUpdate([&] {
        // Reached after 15 frames, half of the 0.5 s tween. The condition stays true on later
        // frames, so the kills are repeated on handles that are already dead.
        if (a >= 5) {
            tb.Kill();       // a tween later in this frame's list
            tc.Kill(true);   // one killed with completion from inside another's callback
        }
    });
    tc = Linear(c, 10, 1);
    ta.OnComplete([&] {
        ta.Kill();  // killing itself while completing
        Linear(chained, 1, 0.25f).OnComplete([&] { engine.Tweens().KillAll(); });
    });
    // Brings a to 5, the point where its callback kills the two other tweens.
    Frames(15);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_EQ(c, 10.0f);
    Frames(15);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(chained, 0.0f);  // created during the update: starts on the next frame
    // The chained tween lasts 0.25 s, which is these 15 frames. Its completion calls KillAll from
    // inside the update, and nothing may be left active afterwards.
    Frames(15);
    EXPECT_EQ(chained, 1.0f);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, AThrowingSetterStopsOnlyThatTween) {
    ConsoleCapture console;
    // The setting is not tied to this test's engine, so it is switched back on below for the tests
    // that follow.
    Console::SetStderrEnabled(false);
    float value = 0;
    // The getter works and the setter throws on the first value written, so the failure comes from
    // inside the update and not from this call.
    Tween bad = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("boom"); }, 1, 1);
    Tween good = Linear(value, 10, 1);
    Frames(30);
    Console::SetStderrEnabled(true);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsActive());
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_TRUE(console.Contains("TweenError: boom"));
}

// Uses plain TEST because the fixture would create an engine.
TEST(TweensTest, CreatingATweenNeedsAnEngine) {
    // The test means something only if no engine is left over, so it stops here otherwise.
    ASSERT_EQ(Engine::TryCurrent(), nullptr);
    EXPECT_THROW(Tweens::Float(0, 1, 1, [](float) {}), std::logic_error);
}

}  // namespace
}  // namespace engine
