/*
 * Turns each game's rank into running totals by adding one to every element from 0 up to that
 * rank.
 */
#include "Game/Modules/Mastery/MasteryBadgeCountRules.h"

#include <algorithm>

namespace parlor {

std::optional<std::vector<std::int32_t>> MasteryBadgeCountRules::CountGamesPerRank(
    const std::vector<std::int32_t>& perGameCurrentRankIndex, std::int32_t rankCount) {
    if (rankCount < 0) return std::nullopt;
    std::vector<std::int32_t> counts(static_cast<std::size_t>(rankCount), 0);
    for (const std::int32_t rank : perGameCurrentRankIndex) {
        if (rank < 0) continue;
        // The cap keeps a rank past the end inside the list: with rankCount 3, ranks 0, 2 and 5
        // give counts 3, 2, 2.
        const std::int32_t last = std::min(rank, rankCount - 1);
        for (std::int32_t r = 0; r <= last; ++r) ++counts[static_cast<std::size_t>(r)];
    }
    return counts;
}

}  // namespace parlor
