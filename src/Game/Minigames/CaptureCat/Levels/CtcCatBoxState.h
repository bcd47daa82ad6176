#pragma once

#include <cstdint>

namespace parlor::capturecat {

// SpawningCat while a box hands its front cat to a parked block.
enum class CtcCatBoxState : std::int32_t {
    Idle = 0,
    SpawningCat = 1,
};

}  // namespace parlor::capturecat
