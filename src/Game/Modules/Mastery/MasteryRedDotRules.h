#pragma once

#include <string>
#include <vector>

#include "Game/Modules/Mastery/MasteryRedDotGroup.h"

namespace parlor {

struct MasteryRedDotRules {
    // One group per game, in the order each game first appears, with the highest rank among its
    // mastery badge ids; ids of other kinds are skipped.
    static std::vector<MasteryRedDotGroup> GroupByGameHighestRank(const std::vector<std::string>& masteryLeaves);
};

}  // namespace parlor
