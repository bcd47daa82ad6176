#pragma once

#include <string>

namespace parlor {

// A count against its goal as the labels show it: "3/10".
struct CountText {
    static std::string OutOf(long long count, long long total);
};

}  // namespace parlor
