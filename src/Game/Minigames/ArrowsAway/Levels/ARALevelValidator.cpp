/*
 * Collects the reasons a level's arrows cannot be laid on its grid, going on after a fault so that
 * one run reports them together. Only a bad grid size ends the check early. A single map, shared
 * by all arrows, remembers who first took each cell.
 */
#include "Game/Minigames/ArrowsAway/Levels/ARALevelValidator.h"

#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "Game/Core/Levels/LevelRefusal.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"

namespace parlor::arrowsaway {

std::vector<std::string> ARALevelValidator::Validate(const ARALevelData& level) {
    std::vector<std::string> reasons;
    // Without a sound size no cell can be placed, so the arrows are not looked at.
    if (level.XSize < 1 || level.YSize < 1) {
        reasons.push_back(fmt::format("The grid is {} x {}; both sides must be at least 1.", level.XSize, level.YSize));
        return reasons;
    }
    // Widened before multiplying, as 65536 x 65536 does not fit in 32 bits.
    const std::int64_t cells = static_cast<std::int64_t>(level.XSize) * level.YSize;
    std::map<std::int32_t, std::size_t> owner;
    for (std::size_t i = 0; i < level.Arrows.size(); ++i) {
        const auto& indices = level.Arrows[i].Indices;
        if (indices.size() < 2) reasons.push_back(fmt::format("Arrow {} has {} cells; an arrow has at least 2.", i, indices.size()));
        for (std::size_t k = 0; k < indices.size(); ++k) {
            const std::int32_t index = indices[k];
            if (index < 0 || index >= cells) {
                reasons.push_back(fmt::format("Arrow {} has cell {} outside the {} x {} grid.", i, index, level.XSize, level.YSize));
                // An off-grid index has no cell, so it is neither compared with its neighbour nor
                // given an owner.
                continue;
            }
            if (k > 0) {
                const std::int32_t before = indices[k - 1];
                // An off-grid predecessor was reported on its own turn, so the step from it is not
                // judged.
                if (before >= 0 && before < cells) {
                    // Compares columns and rows because flat indices mislead at row ends: at width
                    // 3, cells 2 and 3 are (2, 0) and (0, 1), so dx + dy is 2 + 1 = 3 and the step
                    // is reported. Repeating the same cell gives 0 and is reported too.
                    const int dx = std::abs(index % level.XSize - before % level.XSize);
                    const int dy = std::abs(index / level.XSize - before / level.XSize);
                    if (dx + dy != 1)
                        reasons.push_back(fmt::format("Arrow {} goes from cell {} to cell {}, which are not edge neighbours.", i, before, index));
                }
            }
            // emplace leaves an existing entry alone, so the message names the arrow that listed
            // the cell first.
            const auto [at, fresh] = owner.emplace(index, i);
            if (!fresh)
                reasons.push_back(at->second == i ? fmt::format("Arrow {} lists cell {} twice.", i, index)
                                                  : fmt::format("Arrow {} has cell {}, which is on arrow {}.", i, index, at->second));
        }
    }
    return reasons;
}

void ARALevelValidator::ThrowIfInvalid(const ARALevelData& level) { LevelRefusal::ThrowIfAny(Validate(level)); }

}  // namespace parlor::arrowsaway
