#pragma once

#include <string>
#include <vector>

namespace parlor::capturecat {

class CaptureCatLevelData;
class CtcBlockCatalog;

// Says why a capture-cat level should not ship, beyond what the level reader refuses: a colour
// whose blocks take more cats than it has, a box opening off the floor, a combined group the
// group validator faults and a block shape the catalog lacks (the board could not draw it).
struct CtcLevelChecker {
    // The reader's refusals first, then the checker's; empty for a level to ship.
    static std::vector<std::string> Check(const CaptureCatLevelData& level, const CtcBlockCatalog& catalog);
    // The catalog the game ships (assets/Configs/CaptureCat/CtcBlockCatalog.json).
    static const CtcBlockCatalog& ShippedCatalog();
};

}  // namespace parlor::capturecat
