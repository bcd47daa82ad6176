#pragma once

#include <string>
#include <vector>

namespace parlor::capturecat {

class CaptureCatLevelData;

// Says why a capture-cat level file would break the game, before anyone plays it: the level
// reader refuses such a file and the level tool shows the reasons. The combined-group rules are
// not among them; the set-up only logs those.
struct CaptureCatLevelValidator {
    // One sentence per fault; empty for a level the board can be built from and finished.
    static std::vector<std::string> Validate(const CaptureCatLevelData& level);
    // Throws std::invalid_argument carrying every reason when there is one.
    static void ThrowIfInvalid(const CaptureCatLevelData& level);
};

}  // namespace parlor::capturecat
