#pragma once

#include <cstdint>

namespace parlor::capturecat {

// Idle cats block other colours and can be captured; a cat moves only forward through these.
enum class CtcCatState : std::int32_t {
    Idle = 0,
    Spawning = 1,
    BeingCaptured = 2,
    Captured = 3,
};

}  // namespace parlor::capturecat
