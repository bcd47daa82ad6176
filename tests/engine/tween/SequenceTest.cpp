/*
 * Checks how a sequence places tweens, pauses and callbacks on one timeline and plays, loops,
 * nests and ends them. Items are added first; the first frame starts the sequence and closes it to
 * changes. The tests then advance the fixture's engine by frames or up to a given time, and
 * compare plain floats that the tweens write through references with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace engine {
namespace {

class SequenceTest : public TweenFixture {
protected:
    // Both lambdas hold a reference, so the float must live for as long as the tween is played.
    // Linear easing makes each expected value a plain fraction of the way.
    Tween Linear(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksPlaceItemsOnTheTimeline) {
    float x = 0, y = 0, z = 0;
    std::vector<std::string> events;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(x, 10, 1))                        // 0 .. 1
        .Join(Linear(y, 4, 0.5f))                            // 0 .. 0.5, with the x tween
        .AppendInterval(0.5f)                                // 1 .. 1.5
        .AppendCallback([&] { events.push_back("end of interval"); })  // 1.5
        .Insert(0.25f, Linear(z, 1, 0.5f))                   // 0.25 .. 0.75
        .Append(Linear(x, 0, 1))                             // 1.5 .. 2.5, from wherever x is then
        .InsertCallback(0.6f, [&] { events.push_back("early"); });
    sequence.OnComplete([&] { events.push_back("complete"); });
    // 1 for the first tween, 0.5 for the pause and 1 for the last tween. The joined and inserted
    // items end earlier and add nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    struct Step {
        float at;
        float x, y, z;
        std::vector<std::string> events;
    };
    const Step steps[] = {
        {0.25f, 2.5f, 2, 0, {}},
        {0.5f, 5, 4, 0.5f, {}},
        {0.75f, 7.5f, 4, 1, {"early"}},
        {1.25f, 10, 4, 1, {"early"}},
        {1.75f, 7.5f, 4, 1, {"early", "end of interval"}},
        {2.5f, 0, 4, 1, {"early", "end of interval", "complete"}},
    };
    for (const auto& s : steps) {
        // The times count from the start of the test, not from the step before. At 0.5 the
        // inserted tween is 0.25 into its 0.5, so z is 0.5; at 1.75 x has come a quarter of the
        // way back from 10 to 0.
        RunUntil(s.at);
        SCOPED_TRACE(s.at);
        EXPECT_NEAR(x, s.x, 1e-4f);
        EXPECT_NEAR(y, s.y, 1e-4f);
        EXPECT_NEAR(z, s.z, 1e-4f);
        EXPECT_EQ(events, s.events);
    }
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
    // One play lasts 2, so time 2.5 is 0.5 into the second play. Restart begins again and gives x
    // 5, while Yoyo runs backwards from 20 and gives 15.
    struct Case {
        LoopType type;
        float at;
        float x;
        int callbacks;
    };
    // x: 0 -> 10 in [0, 1], 10 -> 20 in [1, 2], a callback at 2; two plays.
    const Case cases[] = {
        {LoopType::Restart, 1.5f, 15, 0},
        {LoopType::Restart, 2.5f, 5, 1},
        {LoopType::Restart, 4.0f, 20, 2},
        {LoopType::Yoyo, 2.5f, 15, 1},  // turning on the callback fires it once
        {LoopType::Yoyo, 3.5f, 5, 1},
        {LoopType::Yoyo, 4.0f, 0, 1},
    };
    // Frame by frame, and in one long frame that crosses items and loops at once.
    for (bool oneFrame : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " at " << c.at
                                            << (oneFrame ? " in one frame" : ""));
            float x = 0;
            int callbacks = 0;
            Sequence sequence = Tweens::Sequence();
            sequence.Append(Linear(x, 10, 1)).Append(Linear(x, 20, 1)).AppendCallback([&] { ++callbacks; });
            sequence.SetLoops(2, c.type);
            // One tick takes the whole time at once; otherwise there are 60 frames a second.
            // Adding 0.5 rounds to the nearest frame, where a plain cast could lose one.
            if (oneFrame)
                engine.Tick(c.at);
            else
                Frames(static_cast<int>(c.at * 60 + 0.5f));
            EXPECT_NEAR(x, c.x, 1e-4f);
            EXPECT_EQ(callbacks, c.callbacks);
            // Two plays of 2 end at exactly 4.
            EXPECT_EQ(sequence.IsActive(), c.at < 4.0f);
            // Many cases stop midway, and the engine is shared by all rounds. A sequence left
            // running would write to x and callbacks after they are gone.
            sequence.Kill();
        }
    }
}

TEST_F(SequenceTest, NestedSequencePlaysItsOwnLoopsOnTheOuterTimeline) {
    float x = 0, y = 0;
    Sequence inner = Tweens::Sequence();
    inner.Append(Linear(x, 10, 1)).SetLoops(2, LoopType::Yoyo);
    Sequence outer = Tweens::Sequence();
    outer.Append(inner).Append(Linear(y, 1, 0.5f)).PrependInterval(0.5f);
    // The pause put in front moves everything back by 0.5: the inner sequence fills 0.5 to 2.5
    // with its two loops, and y follows up to 3.
    EXPECT_FLOAT_EQ(outer.Duration(), 3.0f);
    struct Step {
        float at, x, y;
    };
    // At 1.0 the inner tween is halfway up and at 2.0 halfway down again, so x is 5 both times.
    const Step steps[] = {{0.5f, 0, 0}, {1.0f, 5, 0}, {2.0f, 5, 0}, {2.75f, 0, 0.5f}, {3.0f, 0, 1}};
    for (const Step& s : steps) {
        RunUntil(s.at);
        SCOPED_TRACE(s.at);
        EXPECT_NEAR(x, s.x, 1e-4f);
        EXPECT_NEAR(y, s.y, 1e-4f);
    }
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillWithCompleteSetsEveryEndValueIncludingUnstartedItems) {
    float x = 0, y = 0;
    int callbacks = 0, kills = 0;
    Sequence sequence = Tweens::Sequence();
    Tween second = Linear(y, 4, 1).OnKill([&] { ++kills; });
    sequence.Append(Linear(x, 10, 1)).Append(second).AppendCallback([&] { ++callbacks; });
    // Half a second in, x is halfway and the second tween has not begun.
    Frames(30);
    sequence.Kill(true);
    // Completing also jumps over the items still to come: y gets its end value and the callback
    // runs once.
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 4.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(kills, 1);  // the nested tween dies with its sequence
    EXPECT_FALSE(second.IsActive());
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesStopsAndTheRestPlaysOn) {
    GameObject& object = NewObject();
    float x = 0;
    bool completed = false;
    Sequence sequence = Tweens::Sequence();
    Tween move = Tweens::MoveLocal(object.GetTransform(), {10, 0, 0}, 1);
    // The joined tween lasts 2 against 1 for the move, so the sequence still has something to play
    // after the object is gone.
    sequence.Append(move).Join(Linear(x, 10, 2)).OnComplete([&] { completed = true; });
    Frames(30);
    engine.Destroy(&object);
    Frames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(sequence.IsActive());
    // 30, 2 and 90 frames make 122, just over the 120 that a length of 2 needs.
    Frames(90);
    EXPECT_EQ(x, 10.0f);
    EXPECT_TRUE(completed);
}

TEST_F(SequenceTest, ItemsMustBeFreshAndAddedBeforeTheStart) {
    float x = 0;
    Sequence sequence = Tweens::Sequence();
    Tween nested = Linear(x, 1, 1);
    sequence.Append(nested);
    // A tween belongs to one sequence, and its timing is fixed once added.
    EXPECT_THROW(Tweens::Sequence().Append(nested), std::logic_error);
    EXPECT_THROW(nested.SetDelay(1), std::logic_error);
    EXPECT_THROW(sequence.Append(sequence), std::logic_error);

    Tween running = Linear(x, 1, 1);
    // One frame is enough to start both the lone tween and the sequence above.
    Frames(1);
    EXPECT_THROW(Tweens::Sequence().Append(running), std::logic_error);
    EXPECT_THROW(sequence.AppendInterval(1), std::logic_error);  // started with that frame

    // A default Sequence refers to no timeline, and adding to it throws instead of losing the
    // tween silently.
    Sequence none;
    EXPECT_THROW(none.Append(Linear(x, 1, 1)), std::logic_error);
}

}  // namespace
}  // namespace engine
