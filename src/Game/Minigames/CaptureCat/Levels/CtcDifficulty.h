#pragma once

#include <cstdint>

namespace parlor::capturecat {

// A level's authored difficulty; play never reads it.
enum class CtcDifficulty : std::int32_t {
    Normal = 0,
    Hard = 1,
    VeryHard = 2,
};

}  // namespace parlor::capturecat
