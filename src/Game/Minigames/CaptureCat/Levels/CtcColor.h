#pragma once

#include <cstdint>
#include <string_view>

namespace parlor::capturecat {

// The colour of a block and of the cats it takes.
enum class CtcColor : std::int32_t {
    White = 0,
    Red = 1,
    Yellow = 2,
    Blue = 3,
    Orange = 4,
    Purple = 5,
    Pink = 6,
    Brown = 7,
    Sky = 8,
    Green = 9,
};

inline constexpr int CtcColorCount = 10;

// The member's name; empty for a value outside the enumeration.
std::string_view CtcColorName(CtcColor color);

}  // namespace parlor::capturecat
