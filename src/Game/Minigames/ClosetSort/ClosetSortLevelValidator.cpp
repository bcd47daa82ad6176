/*
 * Checks a level in two stages: the board's constructor tests the layout, then the items are
 * counted per kind. A layout fault ends the check with that single reason, while count faults are
 * gathered for all kinds.
 */
#include "Game/Minigames/ClosetSort/ClosetSortLevelValidator.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "Game/Core/Levels/LevelRefusal.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Game/Minigames/ClosetSort/GameItem.h"

namespace parlor::closetsort {

std::vector<std::string> ClosetSortLevelValidator::Validate(const ClosetSortLevelData& level) {
    if (level.Shelves.empty()) return {"The level has no shelves."};
    try {
        // Built only for what its constructor throws; exceptions other than std::invalid_argument
        // pass through to the caller.
        [[maybe_unused]] const ClosetSortLevelModel board(level.Shelves);
    } catch (const std::invalid_argument& e) {
        return {e.what()};
    }
    // Items leave the board only as runs of three, boxes included once they open.
    std::map<GameItem, int> counts;
    for (const ShelfDto& shelf : level.Shelves)
        for (const ShelfElement& cell : shelf.Items)
            if (!cell.IsEmpty()) ++counts[cell.Data.Id];
    std::vector<std::string> reasons;
    // With runs of three, 6 of an item pass and 7 leave 1 over, giving a reason. Passing does not
    // prove that a winning line exists.
    for (const auto& [item, count] : counts)
        if (count % ShelfModel::RunLength != 0)
            reasons.push_back(fmt::format("{} has {} {}, which cannot all clear in runs of {}.", GameItemName(item), count,
                                          count == 1 ? "item" : "items", ShelfModel::RunLength));
    return reasons;
}

void ClosetSortLevelValidator::ThrowIfInvalid(const ClosetSortLevelData& level) { LevelRefusal::ThrowIfAny(Validate(level)); }

}  // namespace parlor::closetsort
