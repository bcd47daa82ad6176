/*
 * Collects factories into steps and starts nothing until Play, which walks the steps and awaits
 * each one's Execute. A tween part is paused when added and held twice: by its factory, which
 * plays it, and by its step, which can kill it if it never runs. Return hands the sequence to its
 * pool, or leaves that to the end of a running playback. The pool's reset callback empties the
 * sequence and passes its steps on to a second pool, which clears them.
 */
#include "Utilities/StepSequence.h"

#include <exception>
#include <stdexcept>

#include "Utilities/Pool.h"
#include "engine/async/Awaitables.h"

namespace parlor {

namespace {

using engine::CancellationToken;
using engine::Task;

Task<void> PlayTween(engine::Tween tween, CancellationToken ct) {
    // Registered before the tween plays and held until this coroutine ends, so a cancellation at
    // any point of the wait reaches the tween.
    auto kill = ct.Register([tween]() mutable { tween.Kill(); });
    tween.Play();
    co_await tween.AwaitCompletion();
    // A wait that returns normally after a kill would look like a completed tween. PlaySteps
    // checks the token only before a step, so a cancelled last step would otherwise count as
    // success.
    ct.ThrowIfCancellationRequested();
}

Task<void> WaitSeconds(float seconds, CancellationToken ct) { co_await engine::Delay(seconds, false, ct); }

StepSequence::TaskFactory TweenPart(const engine::Tween& tween) {
    return [tween](CancellationToken ct) { return PlayTween(tween, ct); };
}

StepSequence::TaskFactory CallbackPart(std::function<void()> callback) {
    // The callback runs inside the factory call itself, so an exception from it leaves the factory
    // directly and not through a task. An empty callback counts as a part that has finished.
    return [callback = std::move(callback)](CancellationToken) {
        if (callback) callback();
        return Task<void>::CompletedTask();
    };
}

StepSequence::TaskFactory IntervalPart(float seconds) {
    return [seconds](CancellationToken ct) { return WaitSeconds(seconds, ct); };
}

// A factory threw while a step's parts were being started: wait for the parts already started
// (ignoring their own failures), then fail with the factory's exception.
Task<void> ObserveStartedThenThrow(std::vector<Task<void>> startedTasks, size_t startedCount, std::exception_ptr factoryException) {
    for (size_t i = 0; i < startedCount && i < startedTasks.size(); ++i) {
        // The count includes the part whose factory threw; its slot was never assigned, so it is
        // skipped here.
        if (!startedTasks[i].IsValid()) continue;
        try {
            co_await startedTasks[i];
        } catch (...) {
        }
    }
    // Rethrown only after the waits, so no part of the step is still running when the playback
    // sees the failure.
    std::rethrow_exception(factoryException);
}

}  // namespace

Pool<std::shared_ptr<StepSequence>>& StepSequence::SequencePool() {
    static Pool<std::shared_ptr<StepSequence>> pool(
        "StepSequence", [] { return std::make_shared<StepSequence>(); },
        [](std::shared_ptr<StepSequence>& sequence) { sequence->Reset(); });
    return pool;
}

Pool<std::shared_ptr<StepSequence::Step>>& StepSequence::StepPool() {
    static Pool<std::shared_ptr<Step>> pool(
        "StepSequence.Step", [] { return std::make_shared<Step>(); }, [](std::shared_ptr<Step>& step) { step->Clear(); });
    return pool;
}

void StepSequence::ClearPools() {
    SequencePool().Clear();
    StepPool().Clear();
}

std::shared_ptr<StepSequence> StepSequence::Get() { return SequencePool().GetFromPool(); }

int StepSequence::PooledCount() { return SequencePool().PoolSize(); }

StepSequence& StepSequence::Append(TaskFactory factory) {
    AddNewStep(std::move(factory));
    return *this;
}

StepSequence& StepSequence::AppendTween(engine::Tween tween, bool /*setInitialValue*/) {
    // Paused now, or the tween could run before its step's turn comes.
    tween.Pause();
    AddNewStep(TweenPart(tween), tween);
    return *this;
}

StepSequence& StepSequence::AppendCallback(std::function<void()> callback) {
    AddNewStep(CallbackPart(std::move(callback)));
    return *this;
}

StepSequence& StepSequence::AppendInterval(float seconds) {
    AddNewStep(IntervalPart(seconds));
    return *this;
}

StepSequence& StepSequence::Prepend(TaskFactory factory) {
    InsertNewStep(std::move(factory));
    return *this;
}

StepSequence& StepSequence::PrependTween(engine::Tween tween) {
    tween.Pause();
    InsertNewStep(TweenPart(tween), tween);
    return *this;
}

StepSequence& StepSequence::PrependCallback(std::function<void()> callback) {
    InsertNewStep(CallbackPart(std::move(callback)));
    return *this;
}

StepSequence& StepSequence::PrependInterval(float seconds) {
    InsertNewStep(IntervalPart(seconds));
    return *this;
}

StepSequence& StepSequence::Join(TaskFactory factory) {
    AddToLastStep(std::move(factory));
    return *this;
}

StepSequence& StepSequence::JoinTween(engine::Tween tween) {
    tween.Pause();
    AddToLastStep(TweenPart(tween), tween);
    return *this;
}

StepSequence& StepSequence::JoinCallback(std::function<void()> callback) {
    AddToLastStep(CallbackPart(std::move(callback)));
    return *this;
}

Task<void> StepSequence::Play(CancellationToken ct) {
    // A second call gives back a failed task and does not throw here, so the caller meets the
    // error when awaiting.
    if (_played) return Task<void>::FromException(std::make_exception_ptr(std::logic_error(SingleUseMessage)));
    return PlaySteps(std::move(ct));
}

Task<void> StepSequence::PlaySteps(CancellationToken ct) {
    auto self = shared_from_this();  // the playback keeps the sequence alive
    _played = true;
    _isPlaying = true;
    std::exception_ptr failure;
    try {
        // The count is read again after every step.
        for (size_t i = 0; i < _steps.size(); ++i) {
            // A token cancelled before Play starts no step at all.
            ct.ThrowIfCancellationRequested();
            // A copy, not a reference: appending a step while this one runs may move the vector's
            // storage.
            auto step = _steps[i];
            co_await step->Execute(ct);
        }
    } catch (...) {
        // Kept until the end so that the playing flag and a postponed Return are dealt with on
        // failure and cancellation too.
        failure = std::current_exception();
    }
    _isPlaying = false;
    if (_returnRequested) SequencePool().AddToPool(self);
    if (failure) std::rethrow_exception(failure);
}

void StepSequence::Return() {
    // Going back to the pool now would let Reset empty the steps under the running playback, so
    // PlaySteps does it when it ends.
    if (_isPlaying) {
        _returnRequested = true;
        return;
    }
    SequencePool().AddToPool(shared_from_this());
}

void StepSequence::AddNewStep(TaskFactory task, engine::Tween tween) {
    std::shared_ptr<Step> step = StepPool().GetFromPool();
    step->Add(std::move(task), std::move(tween));
    _steps.push_back(std::move(step));
}

void StepSequence::InsertNewStep(TaskFactory task, engine::Tween tween) {
    std::shared_ptr<Step> step = StepPool().GetFromPool();
    step->Add(std::move(task), std::move(tween));
    // Each prepended step goes in front of the earlier ones: prepending A and then B plays B
    // first.
    _steps.insert(_steps.begin(), std::move(step));
}

// Append(a), Join(b), Append(c) makes two steps: a together with b, then c.
void StepSequence::AddToLastStep(TaskFactory task, engine::Tween tween) {
    if (_steps.empty()) {
        AddNewStep(std::move(task), std::move(tween));
        return;
    }
    _steps.back()->Add(std::move(task), std::move(tween));
}

void StepSequence::Reset() {
    // The list is emptied before any step is given back, so the sequence no longer refers to steps
    // that the pool may hand out again.
    auto steps = std::move(_steps);
    _steps.clear();
    for (auto& step : steps) StepPool().AddToPool(step);
    _played = false;
    _isPlaying = false;
    _returnRequested = false;
}

void StepSequence::Step::Add(TaskFactory task, engine::Tween tween) {
    // The first part has fields of its own, so a step with a single part needs neither vector.
    if (!_firstTask) {
        _firstTask = std::move(task);
        _firstTween = std::move(tween);
        return;
    }
    if (_restTasks.capacity() == 0) _restTasks.reserve(2);
    _restTasks.push_back(std::move(task));
    // Only active tweens are kept, so positions in _restTweens do not correspond to those in
    // _restTasks.
    if (tween.IsActive()) {
        if (_restTweens.capacity() == 0) _restTweens.reserve(2);
        _restTweens.push_back(std::move(tween));
    }
}

Task<void> StepSequence::Step::Execute(CancellationToken ct) {
    // The playback owns the tweens from here on.
    _firstTween = {};
    _restTweens.clear();
    if (_restTasks.empty()) return _firstTask(ct);

    std::vector<Task<void>> tasks(_restTasks.size() + 1);
    size_t started = 0;
    try {
        started = 1;
        tasks[0] = _firstTask(ct);
        for (size_t i = 0; i < _restTasks.size(); ++i) {
            // Set before the factory is called. With three parts and the second factory throwing,
            // started is 2: slot 0 holds a task, slot 1 is empty and slot 2 was not reached.
            started = i + 2;
            tasks[i + 1] = _restTasks[i](ct);
        }
    } catch (...) {
        return ObserveStartedThenThrow(std::move(tasks), started, std::current_exception());
    }
    return engine::WhenAll(std::move(tasks));
}

void StepSequence::Step::Clear() {
    // Execute has already let go of its tweens, so those still held here belong to a step that
    // never ran.
    if (_firstTween.IsActive()) _firstTween.Kill();
    for (auto& tween : _restTweens)
        if (tween.IsActive()) tween.Kill();
    _firstTask = nullptr;
    _firstTween = {};
    _restTasks.clear();
    _restTweens.clear();
}

}  // namespace parlor
