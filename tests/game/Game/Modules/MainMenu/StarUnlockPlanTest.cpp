/*
 * Checks how StarUnlockPlan::Make splits a win's reward when it is given the progress as it stands
 * after the win. Each table row holds the arguments and the expected plan. One loop builds the
 * plan for a row, compares its entries by position, then compares the stars left for beyond the
 * content.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Game/Modules/MainMenu/StarUnlockPlan.h"

namespace parlor {
namespace {

using Game = StarUnlockPlan::Game;

// In each row before plus earn is the game's star count after the win, and unlock is true where
// that sum reaches max.
struct Expected {
    int dataIndex;
    int before, earn, max;
    bool unlock;
};

struct Case {
    const char* name;
    std::vector<Game> games;  // local progress after the win
    std::optional<int> unlocking;
    // May exceed the reward: with 7 held beyond the content and 3 won, the plan shows only 3.
    int beyondContent;
    int reward;
    std::vector<Expected> entries;  // earliest game first
    int beyond;
};

// Which games a win's stars are shown going to: the game being unlocked, and back through the
// games those stars completed; past the last game, only the top bar.
TEST(StarUnlockPlanTest, TheStarsGoToTheGamesThatReceivedThemEarliestFirst) {
    // Shares are worked out backwards: with a reward of 5, the game at 2 of 8 took 2, so the
    // completed game took the other 3 and stood at 7 of 10 before.
    const std::vector<Case> cases{
        {"into a game at 3 of 10", {{12, 12}, {3, 10}, {0, 8}}, 1, 0, 3, {{1, 0, 3, 10, false}}, 0},
        {"completing a game and spilling into the next",
         {{12, 12}, {10, 10}, {2, 8}},
         2,
         0,
         5,
         {{1, 7, 3, 10, true}, {2, 0, 2, 8, false}},
         0},
        {"exactly completing a game, the next one still at 0", {{10, 10}, {0, 8}}, 1, 0, 4, {{0, 6, 4, 10, true}}, 0},
        {"over two completed games", {{5, 5}, {6, 6}, {1, 9}}, 2, 0, 9, {{0, 3, 2, 5, true}, {1, 0, 6, 6, true}, {2, 0, 1, 9, false}}, 0},
        {"every game unlocked: all beyond content", {{5, 5}, {6, 6}}, std::nullopt, 7, 3, {}, 3},
        {"the last game completed and the rest beyond it", {{5, 5}, {6, 6}}, std::nullopt, 2, 5, {{1, 3, 3, 6, true}}, 2},
        {"no stars", {{5, 5}, {2, 6}}, 1, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StarUnlockPlan plan = StarUnlockPlan::Make(c.games, c.unlocking, c.beyondContent, c.reward);
        // Stops on a size mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(plan.Entries.size(), c.entries.size());
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const UnlockSequenceEntry& got = plan.Entries[i];
            const Expected& want = c.entries[i];
            EXPECT_EQ(got.DataIndex, want.dataIndex) << i;
            EXPECT_EQ(got.StarsBeforeAnim, want.before) << i;
            EXPECT_EQ(got.StarsToEarn, want.earn) << i;
            EXPECT_EQ(got.MaxStars, want.max) << i;
            EXPECT_EQ(got.WillUnlock, want.unlock) << i;
            EXPECT_EQ(got.ArrivedParticles, 0) << i;
        }
        EXPECT_EQ(plan.BeyondContentStars, c.beyond);
    }
}

}  // namespace
}  // namespace parlor
