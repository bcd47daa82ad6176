#pragma once

#include <cstdint>

namespace parlor::capturecat {

// A block moves only forward from BeingDestroyed; from then on it occupies nothing.
enum class CtcBlockState : std::int32_t {
    Unselected = 0,
    Selected = 1,
    BeingDestroyed = 2,
    Destroyed = 3,
};

}  // namespace parlor::capturecat
