#pragma once

#include <string>
#include <vector>

namespace parlor::tablesort {

class TableSortLevelData;

// What the level tools refuse in a table-sort level the game would read: a colour whose
// muffins (on the board, in boxes and in dispensers) are not a whole number of sets of three,
// and a muffin, mystery box or queued muffin that can never leave, because walls, dispensers
// and missing cells shut every way to the exit row for good (muffins and boxes leave in time,
// so only those stay in the way). The format's own faults are TableSortLevelValidator's.
struct TableSortLevelChecker {
    // One sentence per fault; empty for a level the tools accept.
    static std::vector<std::string> Check(const TableSortLevelData& level);
};

}  // namespace parlor::tablesort
