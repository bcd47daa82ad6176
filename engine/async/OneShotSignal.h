#pragma once

#include <memory>

#include "engine/async/Task.h"

namespace engine {

// A task finished by whichever holder sets it first. Unlike a completion source, whose last copy
// cancels its waiters (and so runs them), a signal whose every copy goes away unset drops its
// waiters without running them: that happens when the engine's shutdown destroyed whatever would
// have set it, and a waiter that kept a copy itself would otherwise wait on itself for ever.
// Waiters hold only the task, never a copy of the signal.
class OneShotSignal {
public:
    OneShotSignal() : _core(std::make_shared<Core>()) {}

    Task<void> GetTask() const { return Task<void>(_core->state); }
    bool IsSet() const { return _core->state->IsDone(); }
    // Resumes the waiters at once; false when it was already set or dropped.
    bool Set() const {
        if (_core->state->IsDone()) return false;
        _core->state->Finish(TaskStatus::Succeeded);
        return true;
    }

private:
    struct Core {
        std::shared_ptr<detail::TaskState<void>> state = std::make_shared<detail::TaskState<void>>();
        Core() = default;
        Core(const Core&) = delete;
        Core& operator=(const Core&) = delete;
        ~Core() {
            if (state->IsDone()) return;
            state->status = TaskStatus::Canceled;
            state->DropContinuations();
        }
    };
    std::shared_ptr<Core> _core;
};

}  // namespace engine
