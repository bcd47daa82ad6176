/*
 * Carries the end of a task to whatever waits on it. A waiter that comes early is queued on the
 * task's state, and a late one runs at once. A coroutine that ran to its end goes through
 * RecordFinish, while the promise's destructor covers a frame destroyed before that. Both settle
 * the status first and then hand over the queue, whose waiters are resumed or, when the frame was
 * dropped, dropped in turn.
 */
#include "engine/async/Task.h"

#include <string>

#include "engine/core/Console.h"

namespace engine::detail {

void Continuation::Resume() {
    if (_callback) {
        try {
            _callback();
        } catch (const std::exception& e) {
            Console::LogException(std::string("TaskContinuationError: ") + e.what());
        }
        return;
    }
    if (!_handle) return;
    // `dropping` is not set on this path, so the promise's destructor finishes the task as
    // canceled and its own waiters still resume.
    if (_promise && _promise->owner && !_promise->owner->alive) {
        // The owner is gone: unwind the frame instead of running code that would touch it.
        _handle.destroy();
        return;
    }
    _handle.resume();
}

void Continuation::Drop() {
    if (_handle) {
        if (_promise) _promise->dropping = true;
        _handle.destroy();
    }
    _handle = nullptr;
    _callback = nullptr;
}

void TaskStateBase::AddContinuation(Continuation c) {
    if (IsDone()) {
        c.Resume();
        return;
    }
    continuations.push_back(std::move(c));
}

void TaskStateBase::Finish(TaskStatus final, std::exception_ptr e) {
    if (IsDone()) return;
    status = final;
    error = e;
    // The queue moves to a local so that the loop touches nothing of this state, which a resumed
    // waiter may release.
    auto waiting = std::move(continuations);
    continuations.clear();
    for (auto& c : waiting) c.Resume();
}

void TaskStateBase::DropContinuations() {
    auto waiting = std::move(continuations);
    continuations.clear();
    for (auto& c : waiting) c.Drop();
}

void TaskStateBase::Rethrow() const {
    // A dropped task is canceled without a stored exception, so a new one is thrown for it.
    if (status == TaskStatus::Canceled) {
        if (error) std::rethrow_exception(error);
        throw OperationCanceledException();
    }
    if (error) std::rethrow_exception(error);
}

PromiseBase::~PromiseBase() {
    if (!state || state->IsDone()) return;
    if (dropping) {
        state->status = TaskStatus::Canceled;
        state->DropContinuations();
    } else {
        state->Finish(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceledException()));
    }
}

void RecordFinish(std::coroutine_handle<> h, PromiseBase& promise) {
    // This copy keeps the state alive: destroying the frame also destroys the promise's reference,
    // and the waiters are read after that.
    auto state = promise.state;
    TaskStatus final = TaskStatus::Succeeded;
    if (state->error) {
        final = TaskStatus::Faulted;
        try {
            std::rethrow_exception(state->error);
        } catch (const OperationCanceledException&) {
            final = TaskStatus::Canceled;
        } catch (...) {
        }
    }
    // Mark done before the frame goes, so the promise's destructor leaves the waiters alone.
    state->status = final;
    h.destroy();
    auto waiting = std::move(state->continuations);
    state->continuations.clear();
    for (auto& c : waiting) c.Resume();
}

void LogForgottenFailure(const TaskStateBase& state) {
    if (state.status != TaskStatus::Faulted || !state.error) return;
    try {
        std::rethrow_exception(state.error);
    } catch (const std::exception& e) {
        Console::LogException(std::string("UnobservedTaskException: ") + e.what());
    } catch (...) {
        Console::LogException("UnobservedTaskException: unknown exception");
    }
}

}  // namespace engine::detail
