/*
 * Folds a flat list of red-dot ids into groups, with a linear search per id that keeps the order
 * of first appearance.
 */
#include "Game/Modules/Mastery/MasteryRedDotRules.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Game/Modules/RedDot/RedDotIds.h"

namespace parlor {

std::vector<MasteryRedDotGroup> MasteryRedDotRules::GroupByGameHighestRank(const std::vector<std::string>& masteryLeaves) {
    std::vector<MasteryRedDotGroup> groups;
    for (const std::string& id : masteryLeaves) {
        std::int32_t rank = -1;
        std::optional<std::string> game;
        if (!RedDotIds::TryParseMasteryBadge(id, rank, game)) continue;
        auto it = std::ranges::find(groups, *game, &MasteryRedDotGroup::Game);
        // The first id sets a game's rank and later ones can only raise it: ranks 1, 3, 2 give 3.
        if (it == groups.end())
            groups.push_back({*game, rank});
        else
            it->HighestRankIndex = std::max(it->HighestRankIndex, rank);
    }
    return groups;
}

}  // namespace parlor
