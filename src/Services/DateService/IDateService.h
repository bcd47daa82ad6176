#pragma once

#include <chrono>
#include <optional>

#include "Vantor/VTTimestamp.h"

namespace parlor {

// The game clock: the engine's wall clock plus one offset shared by UTC and device time. All
// game time is read here.
class IDateService {
public:
    virtual ~IDateService() = default;

    // The device's local date and time plus the offset.
    virtual VTTimestamp::DateTime UserDeviceNow() const = 0;
    virtual VTTimestamp::DateTime UtcNow() const = 0;
    // The device time zone's offset from UTC at the game-clock instant `utc`, so that local dates
    // of instants on either side of a daylight-saving change come out right.
    virtual std::chrono::minutes LocalOffsetAt(VTTimestamp::DateTime utc) const = 0;
    // None until the start-up sequence sets it.
    virtual std::optional<VTTimestamp::Ticks> DebugTimeOffset() const = 0;
};

}  // namespace parlor
