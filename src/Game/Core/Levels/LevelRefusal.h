#pragma once

#include <string>
#include <vector>

namespace parlor {

// How the level validators refuse a level file: one exception carrying every reason.
struct LevelRefusal {
    // Throws std::invalid_argument "The level cannot be played: <reasons>" when there is one.
    static void ThrowIfAny(const std::vector<std::string>& reasons);
};

}  // namespace parlor
