#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/core/Object.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace detail {

struct PromiseBase;

// What runs when something a coroutine awaits is done: either resume a coroutine or call back.
// A coroutine whose owner object has died is destroyed instead of resumed, so it never runs on
// freed memory; its task then reads as canceled.
class Continuation {
public:
    Continuation() = default;
    Continuation(std::coroutine_handle<> handle, PromiseBase* promise) : _handle(handle), _promise(promise) {}
    explicit Continuation(std::function<void()> callback) : _callback(std::move(callback)) {}

    template <class P>
    static Continuation For(std::coroutine_handle<P> handle) {
        if constexpr (std::is_base_of_v<PromiseBase, P>)
            return Continuation(handle, &handle.promise());
        else
            return Continuation(handle, nullptr);
    }

    void Resume();
    // Engine shutdown: the coroutine frame is destroyed without running further.
    void Drop();
    explicit operator bool() const { return _handle || _callback; }

private:
    std::coroutine_handle<> _handle;
    PromiseBase* _promise = nullptr;
    std::function<void()> _callback;
};

struct TaskStateBase {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    std::vector<Continuation> continuations;

    bool IsDone() const { return status != TaskStatus::Pending; }
    void AddContinuation(Continuation c);
    // Sets the final status and resumes the waiters, in the order they started waiting.
    void Finish(TaskStatus final, std::exception_ptr e = nullptr);
    void DropContinuations();
    void Rethrow() const;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

struct PromiseBase {
    std::shared_ptr<LifeToken> owner;
    std::shared_ptr<TaskStateBase> state;
    bool dropping = false;  // set by shutdown: waiters are dropped, not resumed

    template <class Self, class... Args>
    void BindOwner(Self& self) {
        if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>) owner = self.Life();
    }
    ~PromiseBase();
};

void RecordFinish(std::coroutine_handle<> h, PromiseBase& promise);

struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        RecordFinish(h, h.promise());
    }
    void await_resume() noexcept {}
};

}  // namespace detail

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskPromise : PromiseBase {
    TaskPromise() { state = std::make_shared<TaskState<T>>(); }
    // A member coroutine of an engine object (or a function taking one first) is tied to it.
    template <class Self, class... Args>
    TaskPromise(Self& self, Args&...) : TaskPromise() {
        BindOwner(self);
    }
    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->error = std::current_exception(); }
    template <class U>
    void return_value(U&& v) {
        static_cast<TaskState<T>&>(*state).value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : PromiseBase {
    TaskPromise() { state = std::make_shared<TaskState<void>>(); }
    template <class Self, class... Args>
    TaskPromise(Self& self, Args&...) : TaskPromise() {
        BindOwner(self);
    }
    Task<void> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->error = std::current_exception(); }
    void return_void() noexcept {}
};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const { return !state || state->IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        state->AddContinuation(Continuation::For(h));
    }
    decltype(auto) await_resume() const {
        if (!state) throw std::logic_error("Task: awaiting an empty task");
        state->Rethrow();
        if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }
};

void LogForgottenFailure(const TaskStateBase& state);

}  // namespace detail

// An eagerly started asynchronous operation on the main thread, resumed by the frame loop.
// Dropping the Task does not stop it; Forget() makes that explicit and logs a failure.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = detail::TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Pending; }
    bool IsCompleted() const { return _state && _state->IsDone(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return _state ? _state->error : nullptr; }

    // The value of a finished task; rethrows its failure; throws when it has not finished.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw std::logic_error("Task: result read before completion");
        _state->Rethrow();
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

    // Runs `callback` once the task finishes (at once when it has).
    void OnCompleted(std::function<void()> callback) const {
        if (!_state) return;
        _state->AddContinuation(detail::Continuation(std::move(callback)));
    }

    void Forget() const {
        if (!_state) return;
        auto state = _state;
        OnCompleted([state] { detail::LogForgottenFailure(*state); });
    }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>{_state}; }

    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<State>();
        s->Finish(TaskStatus::Faulted, e);
        return Task(s);
    }
    static Task FromCanceled() {
        auto s = std::make_shared<State>();
        s->Finish(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceledException()));
        return Task(s);
    }
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    static Task FromResult(U value) {
        auto s = std::make_shared<State>();
        s->value.emplace(std::move(value));
        s->Finish(TaskStatus::Succeeded);
        return Task(s);
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    static Task CompletedTask() {
        auto s = std::make_shared<State>();
        s->Finish(TaskStatus::Succeeded);
        return Task(s);
    }

private:
    std::shared_ptr<State> _state;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::static_pointer_cast<TaskState<T>>(state));
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::static_pointer_cast<TaskState<void>>(state));
}
}  // namespace detail

// Completes its task from outside. When the last copy of a source goes away before a result is
// set, the task is canceled, so nothing waits on it for ever.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _block(std::make_shared<Block>()) {}

    Task<T> GetTask() const { return Task<T>(_block->state); }
    bool IsCompleted() const { return _block->state->IsDone(); }

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) {
        if (IsCompleted()) return false;
        _block->state->value.emplace(std::move(value));
        _block->state->Finish(TaskStatus::Succeeded);
        return true;
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() {
        if (IsCompleted()) return false;
        _block->state->Finish(TaskStatus::Succeeded);
        return true;
    }
    template <class... U>
    void SetResult(U&&... value) {
        if (!TrySetResult(std::forward<U>(value)...)) throw std::logic_error("TaskCompletionSource: already completed");
    }
    bool TrySetException(std::exception_ptr e) {
        if (IsCompleted()) return false;
        _block->state->Finish(TaskStatus::Faulted, e);
        return true;
    }
    bool TrySetCanceled() {
        if (IsCompleted()) return false;
        _block->state->Finish(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceledException()));
        return true;
    }

private:
    struct Block {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        ~Block() {
            if (!state->IsDone())
                state->Finish(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceledException()));
        }
    };
    std::shared_ptr<Block> _block;
};

}  // namespace engine
