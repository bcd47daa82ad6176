#pragma once

#include <string>
#include <vector>

namespace parlor::closetsort {

class ClosetSortLevelData;

// Says why a closet-sort level cannot be set up or cannot be won, before anyone plays it: the
// level reader refuses such a file and the level tool shows the reasons.
struct ClosetSortLevelValidator {
    // One sentence per fault; empty for a playable level.
    static std::vector<std::string> Validate(const ClosetSortLevelData& level);
    // Throws std::invalid_argument carrying every reason when there is one.
    static void ThrowIfInvalid(const ClosetSortLevelData& level);
};

}  // namespace parlor::closetsort
