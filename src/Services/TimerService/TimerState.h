#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Services/TimerService/TimerData.h"
#include "Services/TimerService/TimerHandle.h"

namespace parlor {

// The timer service's entry for one timer.
struct TimerState {
    TimerState(TimerData data, std::shared_ptr<TimerHandle> handle, std::function<void()> onComplete,
               std::function<void(TimerData::TimeSpan)> onTick)
        : Data(std::move(data)), Handle(std::move(handle)), OnComplete(std::move(onComplete)), OnTick(std::move(onTick)) {
        if (!Handle) throw std::invalid_argument("Value cannot be null. (Parameter 'handle')");
    }

    TimerData Data;
    std::shared_ptr<TimerHandle> Handle;
    std::function<void()> OnComplete;
    std::function<void(TimerData::TimeSpan)> OnTick;
    // 64 bits: a tiny interval over a long suspension must not wrap the count.
    std::int64_t FiredTickCount = 0;
};

}  // namespace parlor
