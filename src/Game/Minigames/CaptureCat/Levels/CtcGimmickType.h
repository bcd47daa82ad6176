#pragma once

#include <cstdint>

namespace parlor::capturecat {

// What a block's gimmick does.
enum class CtcGimmickType : std::int32_t {
    AxisLock = 0,
};

}  // namespace parlor::capturecat
