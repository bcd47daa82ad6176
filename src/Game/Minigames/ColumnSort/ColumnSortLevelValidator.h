#pragma once

#include <string>
#include <vector>

namespace parlor::columnsort {

class ColumnSortLevelData;

// Says why a column-sort level cannot be set up or cannot be won, before anyone plays it: the
// level reader refuses such a file and the level tools show the reasons. It runs the level's own
// set-up with its seed, so what it accepts is the board the player gets.
struct ColumnSortLevelValidator {
    // One sentence per fault, rods named by index; empty for a playable level.
    static std::vector<std::string> Validate(const ColumnSortLevelData& level);
    // Throws std::invalid_argument carrying every reason when there is one.
    static void ThrowIfInvalid(const ColumnSortLevelData& level);
};

}  // namespace parlor::columnsort
