#pragma once

#include <cstdint>

#include "Vantor/VTTimestamp.h"

namespace parlor {

// The clock of a timed level, as the level timer reads it.
class ITimerData {
public:
    using TimeSpan = VTTimestamp::Ticks;

    virtual ~ITimerData() = default;
    virtual TimeSpan RemainingTime() const = 0;
    virtual std::int32_t InitialTimeInSeconds() const = 0;
    // Whole seconds rounded up, never below 0.
    virtual std::int32_t RemainingTimeInSeconds() const = 0;
    virtual bool IsTimeBasedLevel() const = 0;
    virtual bool HasTimerStarted() const = 0;
};

}  // namespace parlor
