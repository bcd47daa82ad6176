#pragma once

#include <string>
#include <vector>

namespace parlor::tablesort {

class TableSortLevelData;

// Says why a table-sort level file breaks its format, before anyone plays it: the level reader
// refuses such a file and the level tool shows the reasons. A cell is never read as something
// it does not say it is.
struct TableSortLevelValidator {
    // The most columns or rows a board may have: far more than a screen shows, and small enough
    // that the path finder's buffers over W by H stay small.
    static constexpr int MaxSide = 64;

    // One sentence per fault; empty for a file the board model reads as it stands.
    static std::vector<std::string> Validate(const TableSortLevelData& level);
    // Throws std::invalid_argument carrying every reason when there is one.
    static void ThrowIfInvalid(const TableSortLevelData& level);
};

}  // namespace parlor::tablesort
