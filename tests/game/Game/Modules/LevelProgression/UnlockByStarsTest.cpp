/*
 * Drives the star-based unlocking of minigames through the game's commands and reads the outcome
 * back from the progression data provider. A grant of stars advances the unlock sequence as a side
 * effect, which is why the first two tests call GrantStars and don't execute the unlock command.
 * The star total and the game being unlocked live in the shared meta model, so tests write them
 * there directly to set up a position. Each test calls Start before it touches that model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/LevelProgression/AdvanceUnlockSequenceCommand.h"
#include "Game/Modules/LevelProgression/CollectGainedStarsCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "support/MetaGameFixture.h"

namespace parlor {
namespace {

using M = MiniGameType;
using S = LevelSequenceState;
using C = ResourceConfigConstants;

// TableSort (0 stars), LiquidSort (10), ColumnSort (25); a new game is unlocking LiquidSort.
class UnlockByStarsTest : public test::MetaGameTest {
protected:
    UnlockByStarsTest() {
        minigames = {{"a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0", 0, 0, "A"},
                     {"b0b1b0b1b0b1b0b1b0b1b0b1b0b1b0b1", 5, 10, "B"},
                     {"c0c1c0c1c0c1c0c1c0c1c0c1c0c1c0c1", 1, 25, "C"}};
    }
    std::vector<S> States() {
        return {Progression().GetMinigameState(M::TableSort), Progression().GetMinigameState(M::LiquidSort),
                Progression().GetMinigameState(M::ColumnSort)};
    }
    void GrantStars(int n) { ASSERT_TRUE(Grant({ResourceData(C::Stars, n)}, ResourceChanged::Source::LevelReward)); }
    AdvanceUnlockSequenceCommand& Advance(int stars) {
        return AdvanceUnlockSequenceCommandExtensions::GetAdvanceUnlockSequenceCommand(Commands(), stars);
    }
};

TEST_F(UnlockByStarsTest, AGrantThatReachesTheThresholdUnlocksAndMovesOnToTheNextLockedGame) {
    Start();
    ASSERT_EQ(States(), (std::vector<S>{S::Unlocked, S::Unlocking, S::Locked}));
    // Written straight into the inventory, so no grant is made and no unlock runs. The single star
    // granted next brings 9 to exactly 10, which shows that the threshold is inclusive.
    Meta()->InventoryModel.Resources[C::Stars] = 9;
    GrantStars(1);
    EXPECT_EQ(States(), (std::vector<S>{S::Unlocked, S::Unlocked, S::Unlocking}));
    EXPECT_EQ(Progression().UnlockingMiniGame(), M::ColumnSort);
    EXPECT_TRUE(Progression().UnlockedSequenceLastLevelWin());
    EXPECT_EQ(Amount(C::Stars), 10);

    // 11 stars stay below the 25 for ColumnSort, so this grant unlocks nothing and clears the flag
    // that the previous one set.
    GrantStars(1);
    EXPECT_FALSE(Progression().UnlockedSequenceLastLevelWin()) << "set by every grant of stars, also when false";
}

TEST_F(UnlockByStarsTest, OneGrantUnlocksAtMostOneGameAndTheLastUnlockEndsTheSequence) {
    Start();
    Meta()->InventoryModel.Resources[C::Stars] = 8;
    GrantStars(20);
    EXPECT_EQ(States(), (std::vector<S>{S::Unlocked, S::Unlocked, S::Unlocking})) << "28 stars pass 25, but one game per grant";
    // The surplus still counts: this grant compares the new total of 29 with 25, so one more star
    // is enough.
    GrantStars(1);
    EXPECT_EQ(States(), (std::vector<S>{S::Unlocked, S::Unlocked, S::Unlocked}));
    EXPECT_EQ(Progression().UnlockingMiniGame(), std::nullopt);

    std::shared_ptr<const AdvanceUnlockSequenceCommand::Status> status;
    EXPECT_FALSE(Advance(5).CanExecute(status, true));
    EXPECT_EQ(status->ReasonMessage, "There is no minigame to unlock anymore");
    EXPECT_TRUE(status->AreAllMinigamesUnlocked);
    GrantStars(5);
    EXPECT_EQ(Amount(C::Stars), 34) << "a refused unlock does not stop the stars";
}

TEST_F(UnlockByStarsTest, TheUnlockRefusals) {
    Start();
    struct Case {
        const char* name;
        std::optional<M> unlocking;
        int stars;
        std::string refusal;
    };
    // An empty refusal means the command may run. The last row matters because a grant too small
    // to unlock anything must still run the command, since that is how the last-level-win flag
    // goes back to false.
    const std::vector<Case> cases = {
        {"no stars", M::LiquidSort, 0, "No stars gained"},
        {"negative stars", M::LiquidSort, -3, "No stars gained"},
        {"a pre-unlocked game", M::TableSort, 5, "This minigame is pre-unlocked"},
        {"a game not in the play order", M::TripleMatch, 5, "This minigame cannot be unlocked"},
        {"nothing left", std::nullopt, 5, "There is no minigame to unlock anymore"},
        {"below the threshold still runs", M::LiquidSort, 1, ""},
    };
    for (const Case& c : cases) {
        Meta()->LevelProgressionModel.UnlockingMiniGame = c.unlocking;
        EXPECT_EQ(RefusalNow(Advance(c.stars)), c.refusal) << c.name;
    }
}

TEST_F(UnlockByStarsTest, TheMainMenuCollectsItsStarsOnce) {
    Start();
    auto& collect = CollectGainedStarsCommandExtensions::GetCollectGainedStarsCommand(Commands());
    EXPECT_EQ(RefusalNow(collect), "No stars to collect");
    // Set directly in the model; the refusal just before shows that zero means there is nothing to
    // collect, and Execute returns the field to that state.
    Meta()->LevelProgressionModel.UncollectedMainMenuStars = 3;
    std::shared_ptr<const CollectGainedStarsCommand::Status> status;
    ASSERT_TRUE(collect.CanExecute(status, true));
    EXPECT_EQ(status->CollectedStars, 3);
    collect.Execute();
    EXPECT_EQ(Meta()->LevelProgressionModel.UncollectedMainMenuStars, 0);
}

}  // namespace
}  // namespace parlor
