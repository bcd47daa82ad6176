#pragma once

#include <cstdint>

#include "Game/Modules/Mastery/MasteryProgressionEntry.h"

namespace parlor {

// One rank of the catalogue and how many unlocked games hold it or a higher one.
struct MasteryBadgeCount {
    MasteryProgressionEntry Entry;
    std::int32_t RankIndex = 0;
    std::int32_t GamesAtRank = 0;
};

}  // namespace parlor
