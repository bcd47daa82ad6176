#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Task.h"

namespace parlor {

// Lets one request to the live-operations back end be in flight at a time: a semaphore of count
// one whose waiters start in the order they asked, each on the main thread. Not re-entrant: a
// request must not start another from inside its call. The state is shared with the running
// requests, so a gate that goes away mid-request leaves them nothing freed to touch.
class SatoriRequestGate {
public:
    SatoriRequestGate() : _state(std::make_shared<State>()) {}

    // Runs clientCall once the gate is free and completes with its request; a failure of the
    // request, or of clientCall itself, releases the gate and is rethrown.
    engine::Task<void> RunExclusiveAsync(std::function<engine::Task<void>()> clientCall) { return RunVoid(_state, std::move(clientCall)); }
    template <class T>
    engine::Task<T> RunExclusiveAsync(std::function<engine::Task<T>()> clientCall) {
        return Run<T>(_state, std::move(clientCall));
    }

    bool IsBusy() const { return _state->taken; }
    std::size_t WaitingCount() const { return _state->waiting.size(); }

private:
    struct State {
        bool taken = false;
        std::deque<engine::TaskCompletionSource<void>> waiting;
    };

    static engine::Task<void> Acquire(std::shared_ptr<State> state);
    static void Release(const std::shared_ptr<State>& state);
    // Resumes on the main thread: at once when already there, else at its next turn.
    static engine::Task<void> ToMainThread();

    static engine::Task<void> RunVoid(std::shared_ptr<State> state, std::function<engine::Task<void>()> clientCall);
    template <class T>
    static engine::Task<T> Run(std::shared_ptr<State> state, std::function<engine::Task<T>()> clientCall) {
        auto turn = Acquire(state);
        co_await turn;
        std::optional<T> result;
        std::exception_ptr failure;
        try {
            co_await ToMainThread();
            result.emplace(co_await clientCall());
        } catch (...) {
            failure = std::current_exception();
        }
        Release(state);
        if (failure) std::rethrow_exception(failure);
        co_return std::move(*result);
    }

    std::shared_ptr<State> _state;
};

}  // namespace parlor
