#include "Game/Modules/MainMenu/StarUnlockPlan.h"

#include <algorithm>

namespace parlor {

StarUnlockPlan StarUnlockPlan::Make(const std::vector<Game>& games, std::optional<int> unlocking, std::int32_t beyondContentStarCount,
                                    std::int32_t starRewardCount) {
    StarUnlockPlan plan;
    std::optional<int> game = unlocking;
    if (game && (*game < 0 || *game >= static_cast<int>(games.size()))) game.reset();
    if (!game) {
        // Past the last game: what the win gave beyond it flies to the top bar; the rest filled
        // the last game.
        if (beyondContentStarCount < starRewardCount && !games.empty()) {
            game = static_cast<int>(games.size()) - 1;
            plan.BeyondContentStars = std::max(0, beyondContentStarCount);
            starRewardCount -= plan.BeyondContentStars;
        } else {
            plan.BeyondContentStars = std::max(0, starRewardCount);
            starRewardCount = 0;
        }
    }
    // From the most recent game back to the earlier ones it completed.
    while (starRewardCount > 0 && game) {
        const Game& stars = games[static_cast<std::size_t>(*game)];
        const std::int32_t earned = std::min(starRewardCount, stars.Progress);
        if (earned > 0) {
            UnlockSequenceEntry entry;
            entry.DataIndex = *game;
            entry.StarsToEarn = earned;
            entry.MaxStars = stars.Max;
            entry.StarsBeforeAnim = stars.Progress - earned;
            entry.WillUnlock = stars.Progress >= stars.Max;
            plan.Entries.insert(plan.Entries.begin(), entry);
        }
        game = *game > 0 ? std::optional<int>(*game - 1) : std::nullopt;
        starRewardCount -= earned;
    }
    return plan;
}

}  // namespace parlor
