#include "Game/Modules/MainMenu/StarUnlockPlan.h"

#include <algorithm>

namespace parlor {

StarUnlockPlan StarUnlockPlan::Make(const std::vector<Game>& games, std::optional<int> unlocking, std::int32_t beyondContentStarCount,
                                    std::int32_t starRewardCount) {
    StarUnlockPlan plan;
    // The game's index, -1 for none: g++ 12 at -Os takes a local optional's value for
    // uninitialised here.
    int game = unlocking.value_or(-1);
    if (game >= static_cast<int>(games.size())) game = -1;
    if (game < 0) {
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
    for (int index = game; starRewardCount > 0 && index >= 0; --index) {
        const Game& stars = games[static_cast<std::size_t>(index)];
        const std::int32_t earned = std::min(starRewardCount, stars.Progress);
        if (earned > 0) {
            UnlockSequenceEntry entry;
            entry.DataIndex = index;
            entry.StarsToEarn = earned;
            entry.MaxStars = stars.Max;
            entry.StarsBeforeAnim = stars.Progress - earned;
            entry.WillUnlock = stars.Progress >= stars.Max;
            plan.Entries.insert(plan.Entries.begin(), entry);
        }
        starRewardCount -= earned;
    }
    return plan;
}

}  // namespace parlor
