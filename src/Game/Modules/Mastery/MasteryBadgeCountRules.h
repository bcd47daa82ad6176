#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace parlor {

struct MasteryBadgeCountRules {
    // Element r counts the games whose rank is r or higher: a rank counts in every element up to
    // it that exists, a negative rank nowhere. None for a negative rank count.
    static std::optional<std::vector<std::int32_t>> CountGamesPerRank(const std::vector<std::int32_t>& perGameCurrentRankIndex,
                                                                      std::int32_t rankCount);
};

}  // namespace parlor
