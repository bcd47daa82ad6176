#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace parlor {

// The ad stack's only source of delays, so tests can move time by hand.
class IAdsScheduler {
public:
    virtual ~IAdsScheduler() = default;
    // Ends as canceled when the token fires first.
    virtual engine::Task<void> Delay(double seconds, engine::CancellationToken token) = 0;
};

}  // namespace parlor
