#include "Services/Satori/SatoriRequestGate.h"

#include "Utilities/MainThreadHelper.h"

namespace parlor {

engine::Task<void> SatoriRequestGate::Acquire(std::shared_ptr<State> state) {
    if (!state->taken) {
        state->taken = true;
        co_return;
    }
    engine::TaskCompletionSource<void> turn;
    state->waiting.push_back(turn);
    // Release hands the gate over still taken, so no one slips in between.
    co_await turn.GetTask();
}

engine::Task<void> SatoriRequestGate::RunVoid(std::shared_ptr<State> state, std::function<engine::Task<void>()> clientCall) {
    auto turn = Acquire(state);
    co_await turn;
    std::exception_ptr failure;
    try {
        co_await ToMainThread();
        co_await clientCall();
    } catch (...) {
        failure = std::current_exception();
    }
    Release(state);
    if (failure) std::rethrow_exception(failure);
}

void SatoriRequestGate::Release(const std::shared_ptr<State>& state) {
    while (!state->waiting.empty()) {
        engine::TaskCompletionSource<void> next = state->waiting.front();
        state->waiting.pop_front();
        if (next.TrySetResult()) return;
    }
    state->taken = false;
}

engine::Task<void> SatoriRequestGate::ToMainThread() {
    if (MainThreadHelper::IsCurrentlyOnMainThread()) co_return;
    engine::TaskCompletionSource<void> turn;
    MainThreadHelper::QueueOnMainThread([turn]() mutable { turn.TrySetResult(); });
    co_await turn.GetTask();
}

}  // namespace parlor
