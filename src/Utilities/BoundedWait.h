#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/async/Awaitables.h"
#include "engine/async/Task.h"
#include "engine/core/Engine.h"

namespace parlor {

// Waits for an operation that may never answer (an outside SDK, the network) at most `seconds`
// of real time. The operation itself goes on; only the wait is given up.
class BoundedWait {
public:
    // The task's value when it finished in time (its failure is rethrown), none after the time.
    template <class T>
    static engine::Task<std::optional<T>> For(engine::Task<T> task, double seconds) {
        if (!task.IsCompleted()) co_await engine::WaitUntil(Finished(task, seconds));
        std::optional<T> value;
        if (task.IsCompleted()) value.emplace(task.Result());
        co_return value;
    }
    // True when the task finished in time (its failure is rethrown), false after the time.
    static engine::Task<bool> ForVoid(engine::Task<void> task, double seconds) {
        if (!task.IsCompleted()) co_await engine::WaitUntil(Finished(task, seconds));
        bool finished = task.IsCompleted();
        if (finished) task.Result();
        co_return finished;
    }

private:
    template <class T>
    static std::function<bool()> Finished(const engine::Task<T>& task, double seconds) {
        auto& time = engine::Engine::Current().GetTime();
        const double deadline = time.UnscaledTime() + seconds;
        return [task, &time, deadline] { return task.IsCompleted() || time.UnscaledTime() >= deadline; };
    }
};

}  // namespace parlor
