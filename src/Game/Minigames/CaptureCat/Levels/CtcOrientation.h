#pragma once

#include <cstdint>

namespace parlor::capturecat {

// The one axis an axis-locked block moves along: Vertical along y, Horizontal along x.
enum class CtcOrientation : std::int32_t {
    Vertical = 0,
    Horizontal = 1,
};

}  // namespace parlor::capturecat
