#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/OneShotSignal.h"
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
        // Signals, not completion sources: a waiter dropped from here is dropped, not run (see
        // Abandon).
        std::deque<engine::OneShotSignal> waiting;
    };

    // Held while a request runs. A request whose frame is destroyed before it ends (the engine's
    // shutdown drops it) never reaches Release: the waiters behind it are dropped the same way,
    // or they and the state they hold would wait on each other for ever.
    struct Turn {
        std::shared_ptr<State> state;
        bool released = false;
        explicit Turn(std::shared_ptr<State> s) : state(std::move(s)) {}
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        void Release() {
            released = true;
            SatoriRequestGate::Release(state);
        }
        ~Turn() {
            if (!released) Abandon(state);
        }
    };

    static engine::Task<void> Acquire(std::shared_ptr<State> state);
    static void Release(const std::shared_ptr<State>& state);
    static void Abandon(const std::shared_ptr<State>& state);
    // Resumes on the main thread: at once when already there, else at its next turn.
    static engine::Task<void> ToMainThread();

    static engine::Task<void> RunVoid(std::shared_ptr<State> state, std::function<engine::Task<void>()> clientCall);
    template <class T>
    static engine::Task<T> Run(std::shared_ptr<State> state, std::function<engine::Task<T>()> clientCall) {
        auto acquire = Acquire(state);
        co_await acquire;
        Turn turn(state);
        std::optional<T> result;
        std::exception_ptr failure;
        try {
            co_await ToMainThread();
            result.emplace(co_await clientCall());
        } catch (...) {
            failure = std::current_exception();
        }
        turn.Release();
        if (failure) std::rethrow_exception(failure);
        co_return std::move(*result);
    }

    std::shared_ptr<State> _state;
};

}  // namespace parlor
