#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/Tween.h"

namespace parlor {

template <class T>
class Pool;
class ProcessState;

// A pooled, single-use sequencer of presentation steps: each step is one or more parts started
// together (a tween, a callback, a timed wait or any awaitable work) and the next step starts
// when all of them have finished. Cancelling the playback's token kills a running tween where it
// stands, stops a running wait and starts no further step. Sequences and their steps are pooled:
// take one with Get(), give it back with Return(). Main thread only.
class StepSequence : public std::enable_shared_from_this<StepSequence> {
public:
    using TaskFactory = std::function<engine::Task<void>(engine::CancellationToken)>;

    static constexpr const char* SingleUseMessage =
        "StepSequence is single-use: tween steps consume their tweens on first playback. Get() a fresh sequence instead.";

    static std::shared_ptr<StepSequence> Get();

    StepSequence& Append(TaskFactory factory);
    // Pauses the tween at once; setInitialValue changes nothing in what the sequence does.
    StepSequence& AppendTween(engine::Tween tween, bool setInitialValue = false);
    StepSequence& AppendCallback(std::function<void()> callback);
    // Seconds of scaled game time.
    StepSequence& AppendInterval(float seconds);
    // The same parts as a new first step.
    StepSequence& Prepend(TaskFactory factory);
    StepSequence& PrependTween(engine::Tween tween);
    StepSequence& PrependCallback(std::function<void()> callback);
    StepSequence& PrependInterval(float seconds);
    // In parallel with the last step's other parts; a new step on an empty sequence.
    StepSequence& Join(TaskFactory factory);
    StepSequence& JoinTween(engine::Tween tween);
    StepSequence& JoinCallback(std::function<void()> callback);

    // Plays the steps in order; the task fails with std::logic_error (SingleUseMessage) when the
    // sequence was played before, with OperationCanceledException when `ct` cancels, and with
    // the first failure of a part.
    engine::Task<void> Play(engine::CancellationToken ct = {});
    // Gives the sequence back to the pool; while it plays, once the playback ends.
    void Return();
    void Dispose() { Return(); }

    size_t StepCount() const { return _steps.size(); }
    bool IsPlaying() const { return _isPlaying; }
    bool WasPlayed() const { return _played; }
    // Idle sequences in the shared pool.
    static int PooledCount();

    // One step and its parts. Steps are pooled records; a tween stays owned by its step until the
    // step executes, so only the tweens of steps that never ran are killed when a step is cleared.
    class Step {
    public:
        void Add(TaskFactory task, engine::Tween tween);
        engine::Task<void> Execute(engine::CancellationToken ct);
        void Clear();

    private:
        TaskFactory _firstTask;
        std::vector<TaskFactory> _restTasks;
        engine::Tween _firstTween;
        std::vector<engine::Tween> _restTweens;
    };

private:
    friend class ProcessState;
    // Forgets every pooled and handed-out sequence and step.
    static void ClearPools();

    engine::Task<void> PlaySteps(engine::CancellationToken ct);
    void AddNewStep(TaskFactory task, engine::Tween tween = {});
    void InsertNewStep(TaskFactory task, engine::Tween tween = {});
    void AddToLastStep(TaskFactory task, engine::Tween tween = {});
    void Reset();

    static Pool<std::shared_ptr<StepSequence>>& SequencePool();
    static Pool<std::shared_ptr<Step>>& StepPool();

    std::vector<std::shared_ptr<Step>> _steps;
    bool _played = false;
    bool _isPlaying = false;
    bool _returnRequested = false;
};

}  // namespace parlor
