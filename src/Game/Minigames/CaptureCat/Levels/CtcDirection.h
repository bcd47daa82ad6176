#pragma once

#include <cstdint>

namespace parlor::capturecat {

// The side a cat box opens to.
enum class CtcDirection : std::int32_t {
    Up = 0,
    Right = 1,
    Down = 2,
    Left = 3,
};

}  // namespace parlor::capturecat
