#pragma once

#include <optional>

#include "engine/async/Awaitables.h"
#include "engine/async/Task.h"

namespace parlor {

// How a stand-in for an outside SDK answers: after a delay of real time (0: the next frame, as
// an SDK callback would), or never when the delay is none, so tests can play a hung SDK.
class SimulatedAnswer {
public:
    template <class T>
    static engine::Task<T> After(std::optional<double> delaySeconds, T value) {
        co_await Wait(delaySeconds);
        co_return value;
    }
    static engine::Task<void> Wait(std::optional<double> delaySeconds) {
        if (!delaySeconds) co_await engine::WaitUntil([] { return false; });
        if (*delaySeconds <= 0)
            co_await engine::NextFrame();
        else
            co_await engine::Delay(*delaySeconds, true);
    }
};

}  // namespace parlor
