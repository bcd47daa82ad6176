/*
 * Connects coroutines to the engine's task scheduler and combines tasks. The wait functions only
 * package a scheduling step; nothing reaches the scheduler until the result is awaited, so frames
 * and seconds count from the co_await. Suspend then shares one Wait record between the scheduler,
 * the token's callback and the awaiter, and await_resume reads its `canceled` flag. The
 * combinators are built from awaiting tasks and from completion sources.
 */
#include "engine/async/Awaitables.h"

#include "engine/core/Engine.h"

namespace engine {

namespace detail {

TaskScheduler& CurrentScheduler() { return Engine::Current().Tasks(); }

void SchedulerAwaiter::Suspend(Continuation c) {
    // Once shut down, the scheduler unwinds the coroutine while it is still being scheduled, and
    // this awaiter lives in that coroutine's frame: after scheduling, only locals are touched.
    auto wait = std::make_shared<TaskScheduler::Wait>();
    wait->continuation = std::move(c);
    _wait = wait;
    // Moved to a local so that the function being called outlives the coroutine frame if
    // scheduling destroys it.
    auto schedule = std::move(_schedule);
    CancellationToken token = _token;
    auto& scheduler = CurrentScheduler();
    if (token.IsCancellationRequested()) {
        // Set before the scheduler is told, because await_resume looks at this flag to decide
        // whether to throw.
        wait->canceled = true;
        scheduler.Canceled(wait);
        return;
    }
    schedule(scheduler, wait);
    // Scheduling may have finished the wait already; registering for cancellation would then serve
    // nothing.
    if (wait->fired) return;
    if (token.CanBeCanceled()) {
        // Weak, because the wait owns the registration: a strong pointer in the token's callback
        // list would keep the wait alive, and with it the registration whose end removes that
        // callback.
        std::weak_ptr<TaskScheduler::Wait> weak = wait;
        TaskScheduler* sched = &scheduler;
        wait->registration = token.Register([weak, sched] {
            auto w = weak.lock();
            if (!w || w->fired) return;
            w->canceled = true;
            sched->Canceled(w);
        });
    }
}

void SchedulerAwaiter::await_resume() const {
    if (_wait && _wait->canceled) throw OperationCanceledException();
}

}  // namespace detail

detail::SchedulerAwaiter NextFrame(CancellationToken token) { return DelayFrames(1, std::move(token)); }

detail::SchedulerAwaiter DelayFrames(int frames, CancellationToken token) {
    return detail::SchedulerAwaiter(
        [frames](TaskScheduler& s, std::shared_ptr<TaskScheduler::Wait> w) { s.AfterFrames(std::move(w), frames); },
        std::move(token));
}

detail::SchedulerAwaiter Delay(double seconds, bool ignoreTimeScale, CancellationToken token) {
    return detail::SchedulerAwaiter(
        [seconds, ignoreTimeScale](TaskScheduler& s, std::shared_ptr<TaskScheduler::Wait> w) {
            s.AfterSeconds(std::move(w), seconds, ignoreTimeScale);
        },
        std::move(token));
}

detail::SchedulerAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return detail::SchedulerAwaiter(
        [condition = std::move(condition)](TaskScheduler& s, std::shared_ptr<TaskScheduler::Wait> w) {
            s.When(std::move(w), condition);
        },
        std::move(token));
}

// Awaits in list order and keeps going after a failure. If tasks 1 and 2 of three both fail, task
// 2 is still awaited and the error of task 1 is rethrown.
Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

Task<size_t> WhenAny(std::vector<Task<void>> tasks) {
    // With no task there would be nobody to complete the source, and the wait would never end.
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    TaskCompletionSource<size_t> source;
    for (size_t i = 0; i < tasks.size(); ++i) {
        // Each callback tries to set the result and the first one wins; the other tasks are not
        // stopped.
        tasks[i].OnCompleted([source, i]() mutable { source.TrySetResult(i); });
    }
    co_return co_await source.GetTask();
}

Task<void> WithCancellation(Task<void> task, CancellationToken token) {
    TaskCompletionSource<void> canceled;
    auto registration = token.Register([canceled]() mutable { canceled.TrySetResult(); });
    std::vector<Task<void>> both;
    both.push_back(task);
    // The position matters: index 1 from WhenAny means the token fired before the task finished.
    both.push_back(canceled.GetTask());
    size_t first = co_await WhenAny(std::move(both));
    if (first == 1) throw OperationCanceledException();
    // The task has finished by now; awaiting it passes on its failure, which WhenAny's index does
    // not carry.
    co_await task;
}

}  // namespace engine
