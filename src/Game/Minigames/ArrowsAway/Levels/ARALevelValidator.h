#pragma once

#include <string>
#include <vector>

namespace parlor::arrowsaway {

class ARALevelData;

// Says why an arrows-away level file would break the grid: a size below 1, an arrow of fewer
// than two cells, a cell off the grid, consecutive cells that are not edge neighbours, a cell in
// two arrows. The level reader refuses such a file.
struct ARALevelValidator {
    // One sentence per fault; empty for a sound level.
    static std::vector<std::string> Validate(const ARALevelData& level);
    // Throws std::invalid_argument carrying every reason when there is one.
    static void ThrowIfInvalid(const ARALevelData& level);
};

}  // namespace parlor::arrowsaway
