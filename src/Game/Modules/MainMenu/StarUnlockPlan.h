#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Game/Modules/MainMenu/UnlockSequenceEntry.h"

namespace parlor {

// Which games the stars gained since the last visit went to, earliest game first, and how many
// went past every game. The stars were counted already; this only decides what is shown.
struct StarUnlockPlan {
    struct Game {
        // Local progress after the win, and the local maximum.
        std::int32_t Progress = 0;
        std::int32_t Max = 0;
    };
    std::vector<UnlockSequenceEntry> Entries;
    // Stars that fly to the top bar.
    std::int32_t BeyondContentStars = 0;

    // `unlocking`: index of the game being unlocked now; none once every game is unlocked.
    static StarUnlockPlan Make(const std::vector<Game>& games, std::optional<int> unlocking, std::int32_t beyondContentStarCount,
                               std::int32_t starRewardCount);
};

}  // namespace parlor
