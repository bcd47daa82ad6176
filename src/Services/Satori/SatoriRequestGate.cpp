#include "Services/Satori/SatoriRequestGate.h"

#include "Utilities/MainThreadHelper.h"

namespace parlor {

engine::Task<void> SatoriRequestGate::Acquire(std::shared_ptr<State> state) {
    if (!state->taken) {
        state->taken = true;
        co_return;
    }
    engine::Task<void> turn;
    {
        engine::OneShotSignal signal;
        turn = signal.GetTask();
        state->waiting.push_back(signal);
    }
    // Release hands the gate over still taken, so no one slips in between.
    co_await turn;
}

engine::Task<void> SatoriRequestGate::RunVoid(std::shared_ptr<State> state, std::function<engine::Task<void>()> clientCall) {
    auto acquire = Acquire(state);
    co_await acquire;
    Turn turn(state);
    std::exception_ptr failure;
    try {
        co_await ToMainThread();
        co_await clientCall();
    } catch (...) {
        failure = std::current_exception();
    }
    turn.Release();
    if (failure) std::rethrow_exception(failure);
}

void SatoriRequestGate::Release(const std::shared_ptr<State>& state) {
    while (!state->waiting.empty()) {
        engine::OneShotSignal next = state->waiting.front();
        state->waiting.pop_front();
        if (next.Set()) return;
    }
    state->taken = false;
}

void SatoriRequestGate::Abandon(const std::shared_ptr<State>& state) {
    auto waiting = std::move(state->waiting);
    state->waiting.clear();
    state->taken = false;
    // Their signals go with this list: the waiters are destroyed without running, as the
    // scheduler's own waits are at shutdown.
    waiting.clear();
}

engine::Task<void> SatoriRequestGate::ToMainThread() {
    if (MainThreadHelper::IsCurrentlyOnMainThread()) co_return;
    engine::TaskCompletionSource<void> turn;
    MainThreadHelper::QueueOnMainThread([turn]() mutable { turn.TrySetResult(); });
    co_await turn.GetTask();
}

}  // namespace parlor
