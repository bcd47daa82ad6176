/*
 * Checks sequences of steps played one after another, where the parts of a step (callbacks, waits,
 * tweens and asynchronous tasks) run together. Sequences come from a pool through Get, are played
 * at most once and go back through Return. The fixture supplies an object to move and parts that
 * log their start and end, so the tests read the order of events from the log and the progress of
 * tweens from the object's position.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Utilities/StepSequence.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

using Log = std::vector<std::string>;

class StepSequenceTest : public test::EngineTest {
public:
    // A linear move of the object's x from 0 to `to` over `seconds`.
    engine::Tween Move(float to, float seconds) {
        // Linear easing keeps the position proportional to time, which the range check in the
        // cancelling test relies on.
        return engine::Tweens::MoveLocal(object->GetTransform(), {to, 0, 0}, seconds).SetEase(engine::Ease::Linear);
    }
    float X() const { return object->GetTransform().LocalPosition().x; }
    // A part that logs its start and its end after `frames` frames.
    static StepSequence::TaskFactory Work(Log& log, std::string name, int frames) {
        // The factory is called after Work has returned, so name and frames are copied. The log is
        // held by reference and must outlive the playback.
        return [&log, name, frames](engine::CancellationToken ct) { return Run(log, name, frames, ct); };
    }
    // A static coroutine that takes its arguments by value keeps them in its own frame. Captures
    // of a coroutine lambda would live in the lambda object instead and could be gone after the
    // first suspension.
    static engine::Task<void> Run(Log& log, std::string name, int frames, engine::CancellationToken ct) {
        log.push_back(name + "+");
        co_await engine::DelayFrames(frames, ct);
        log.push_back(name + "-");
    }

    // Initialised from the engine of the base fixture, which is constructed before this member.
    engine::GameObject* object = engine->Scenes().ActiveScene().CreateObject("Target");
};

TEST_F(StepSequenceTest, StepsRunInOrderAndTheirPartsTogether) {
    Log log;
    auto sequence = StepSequence::Get();
    // Append opens a new step and Join adds to the last one. So a, b and joined form one step, and
    // the wait begins only when the slower part, b with its 4 frames, has ended.
    sequence->AppendCallback([&] { log.push_back("callback"); })
        .Append(Work(log, "a", 2))
        .Join(Work(log, "b", 4))
        .JoinCallback([&] { log.push_back("joined"); })
        .AppendInterval(0.1f)
        .AppendCallback([&] { log.push_back("after wait"); })
        .AppendTween(Move(5, 0.2f))
        .AppendCallback([&] { log.push_back("after tween"); });
    // Added last yet logged first: it becomes a step of its own ahead of the first callback.
    sequence->Prepend(Work(log, "first", 1));
    EXPECT_EQ(X(), 0) << "an appended tween waits for its step";

    auto play = sequence->Play();
    Tick(1);
    EXPECT_TRUE(sequence->IsPlaying());
    Tick(40);
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"first+", "first-", "callback", "a+", "b+", "joined", "a-", "b-", "after wait", "after tween"}));
    EXPECT_FLOAT_EQ(X(), 5);
    sequence->Return();
}

TEST_F(StepSequenceTest, EmptyAndCallbackOnlySequencesFinishAtOnce) {
    auto empty = StepSequence::Get();
    // No Tick is needed, because with nothing to wait for Play returns a task that is already
    // complete.
    EXPECT_TRUE(empty->Play().IsCompletedSuccessfully());
    empty->Return();

    Log log;
    auto callbacks = StepSequence::Get();
    callbacks->JoinCallback([&] { log.push_back("1"); }).AppendCallback([&] { log.push_back("2"); });
    EXPECT_EQ(callbacks->StepCount(), 2u) << "a join on an empty sequence makes the first step";
    EXPECT_TRUE(callbacks->Play().IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"1", "2"}));
    callbacks->Return();
}

TEST_F(StepSequenceTest, ASecondPlaybackIsRefusedWithTheSingleUseText) {
    auto sequence = StepSequence::Get();
    sequence->AppendInterval(0.05f);
    auto first = sequence->Play();
    auto second = sequence->Play();
    ASSERT_TRUE(second.IsFaulted());
    try {
        // The refusal travels in the returned task and turns into an exception here; the call to
        // Play itself does not throw.
        second.Result();
        FAIL() << "no failure";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "StepSequence is single-use: tween steps consume their tweens on first playback. Get() a fresh sequence instead.");
    }
    Tick(10);
    EXPECT_TRUE(first.IsCompletedSuccessfully()) << "the first playback goes on";
    sequence->Return();
}

TEST_F(StepSequenceTest, CancellingStopsTheTweenWhereItStandsAndNoLaterStepStarts) {
    Log log;
    engine::CancellationTokenSource cancel;
    auto sequence = StepSequence::Get();
    sequence->AppendTween(Move(10, 1.0f)).AppendCallback([&] { log.push_back("later"); }).Append(Work(log, "work", 1));
    auto play = sequence->Play(cancel.Token());
    Tick(31);
    cancel.Cancel();
    // Taken right after Cancel and before another frame, so the comparison below would notice even
    // one frame of further movement.
    float stoppedAt = X();
    Tick(60);
    EXPECT_TRUE(play.IsCanceled());
    EXPECT_GT(stoppedAt, 2);
    EXPECT_LT(stoppedAt, 8);
    EXPECT_FLOAT_EQ(X(), stoppedAt) << "killed, not completed";
    EXPECT_TRUE(log.empty());
    sequence->Return();
}

TEST_F(StepSequenceTest, CancellingDuringAWaitEndsThePlayback) {
    Log log;
    engine::CancellationTokenSource cancel;
    auto sequence = StepSequence::Get();
    sequence->AppendInterval(1).AppendCallback([&] { log.push_back("later"); });
    auto play = sequence->Play(cancel.Token());
    Tick(5);
    cancel.Cancel();
    Tick(2);
    EXPECT_TRUE(play.IsCanceled());
    // Many further frames show that the callback is gone for good and not merely late.
    Tick(90);
    EXPECT_TRUE(log.empty());
    sequence->Return();
}

TEST_F(StepSequenceTest, AFailingFactoryWaitsForThePartsAlreadyStartedThenFails) {
    Log log;
    auto sequence = StepSequence::Get();
    // The second factory throws before it yields a task, when the first part is already running.
    // The playback therefore awaits that part before it reports the failure, and the third factory
    // leaves no trace in the log.
    sequence->Append(Work(log, "started", 3))
        .Join([](engine::CancellationToken) -> engine::Task<void> { throw std::runtime_error("no part"); })
        .Join(Work(log, "never", 1))
        .AppendCallback([&] { log.push_back("later"); });
    auto play = sequence->Play();
    EXPECT_FALSE(play.IsCompleted()) << "the started part is still awaited";
    Tick(5);
    ASSERT_TRUE(play.IsFaulted());
    EXPECT_THROW(play.Result(), std::runtime_error);
    EXPECT_EQ(log, (Log{"started+", "started-"}));
    sequence->Return();
}

TEST_F(StepSequenceTest, ReturnWhilePlayingWaitsForTheEndOfThePlayback) {
    int pooled = StepSequence::PooledCount();
    auto sequence = StepSequence::Get();
    sequence->AppendInterval(0.05f);
    auto play = sequence->Play();
    sequence->Return();
    // Get takes a sequence from the pool if there is one and otherwise makes a new one. With 3
    // pooled beforehand the count is 2 here, and it must stay there until the playback ends.
    EXPECT_EQ(StepSequence::PooledCount(), pooled > 0 ? pooled - 1 : 0) << "still in use";
    EXPECT_EQ(sequence->StepCount(), 1u);
    Tick(10);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(sequence->StepCount(), 0u) << "reset on its way back";
    EXPECT_FALSE(sequence->WasPlayed());
    // The pool can hold others as well, so this also requires that the last one returned is the
    // first handed out.
    EXPECT_EQ(StepSequence::Get(), sequence) << "and handed out again";
    sequence->Return();
}

TEST_F(StepSequenceTest, AnUnplayedSequenceKillsItsTweensAPlayedOneLeavesThem) {
    engine::Tween unplayed = Move(5, 0.5f);
    auto dropped = StepSequence::Get();
    dropped->AppendTween(unplayed);
    // No playback will consume the tween any more, so Return has to kill it or it would go on
    // moving the object.
    dropped->Return();
    EXPECT_FALSE(unplayed.IsActive());

    engine::Tween played = Move(5, 1.0f);
    auto sequence = StepSequence::Get();
    sequence->AppendTween(played);
    auto play = sequence->Play();
    Tick(10);
    sequence->Return();  // while playing: only marked
    EXPECT_TRUE(played.IsActive());
    Tick(70);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(X(), 5);
}

}  // namespace
}  // namespace parlor
