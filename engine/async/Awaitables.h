#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"

namespace engine {

namespace detail {
TaskScheduler& CurrentScheduler();

// Shared by the frame, time and condition waits: suspends into the scheduler and resumes with
// OperationCanceledException when the token fires first.
class SchedulerAwaiter {
public:
    SchedulerAwaiter(std::function<void(TaskScheduler&, std::shared_ptr<TaskScheduler::Wait>)> schedule,
                     CancellationToken token)
        : _schedule(std::move(schedule)), _token(std::move(token)) {}

    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Suspend(Continuation::For(h));
    }
    void await_resume() const;

private:
    void Suspend(Continuation c);
    std::function<void(TaskScheduler&, std::shared_ptr<TaskScheduler::Wait>)> _schedule;
    CancellationToken _token;
    std::shared_ptr<TaskScheduler::Wait> _wait;
};
}  // namespace detail

// Resumes at the next frame's task phase.
detail::SchedulerAwaiter NextFrame(CancellationToken token = {});
detail::SchedulerAwaiter DelayFrames(int frames, CancellationToken token = {});
// Waits engine time: scaled by default, real frame time when ignoreTimeScale is set.
detail::SchedulerAwaiter Delay(double seconds, bool ignoreTimeScale = false, CancellationToken token = {});
detail::SchedulerAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {});

// Finishes when all tasks have; the first failure (in list order) is rethrown afterwards.
Task<void> WhenAll(std::vector<Task<void>> tasks);
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    std::vector<T> results;
    for (auto& t : tasks) {
        try {
            results.push_back(co_await t);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

// Finishes with the index of the first task to finish (whatever its outcome).
Task<size_t> WhenAny(std::vector<Task<void>> tasks);

// Awaits `task` but gives up with OperationCanceledException when `token` cancels first.
Task<void> WithCancellation(Task<void> task, CancellationToken token);

}  // namespace engine
