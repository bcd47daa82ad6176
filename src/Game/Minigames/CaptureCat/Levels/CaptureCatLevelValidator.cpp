/*
 * Checks a level's blocks against its floor cells and cat boxes and gathers a sentence for each
 * problem, so one pass lists them together instead of stopping at the first. Floor and box
 * positions go into sets, and then each block's cells are looked up there and in a map of cells
 * that earlier blocks claimed. The throwing entry point passes the same list to LevelRefusal.
 */
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelValidator.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "Game/Core/Levels/LevelRefusal.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"

namespace parlor::capturecat {

std::vector<std::string> CaptureCatLevelValidator::Validate(const CaptureCatLevelData& level) {
    std::vector<std::string> reasons;
    // Bounds and framing are taken from the floor.
    if (level.Floors.empty()) reasons.emplace_back("The level has no floor cells.");
    std::set<Vector2Int> floors;
    for (const CtcFloor& floor : level.Floors) floors.insert(floor.Position);
    std::set<Vector2Int> boxes;
    for (const CtcCatBox& box : level.CatBoxes) boxes.insert(box.Position);

    // Maps each cell to the index of the first block that listed it.
    std::map<Vector2Int, std::size_t> covered;
    for (std::size_t i = 0; i < level.Blocks.size(); ++i) {
        const CtcBlock& block = level.Blocks[i];
        // A block that can take no cat is never destroyed, so the level could never end.
        if (block.Cells.empty()) reasons.push_back(fmt::format("Block {} has no cells.", i));
        if (block.Capacity < 1) reasons.push_back(fmt::format("Block {} has capacity {}; a block takes at least 1 cat.", i, block.Capacity));
        for (Vector2Int cell : block.Cells) {
            if (!floors.contains(cell)) reasons.push_back(fmt::format("Block {} has cell ({}, {}) off the floor.", i, cell.x, cell.y));
            if (boxes.contains(cell)) reasons.push_back(fmt::format("Block {} has cell ({}, {}) on a cat box.", i, cell.x, cell.y));
            // emplace leaves an existing entry alone, so at->second names the earlier claimant: if
            // blocks 0 and 1 both list (2, 3), block 1 is reported as on block 0, while an index
            // equal to i means the block repeats its own cell.
            const auto [at, fresh] = covered.emplace(cell, i);
            if (!fresh)
                reasons.push_back(at->second == i ? fmt::format("Block {} lists cell ({}, {}) twice.", i, cell.x, cell.y)
                                                  : fmt::format("Block {} has cell ({}, {}) on block {}.", i, cell.x, cell.y, at->second));
        }
    }
    return reasons;
}

void CaptureCatLevelValidator::ThrowIfInvalid(const CaptureCatLevelData& level) { LevelRefusal::ThrowIfAny(Validate(level)); }

}  // namespace parlor::capturecat
