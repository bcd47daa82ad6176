/*
 * Runs the booster commands of the arrows game against small hand-made levels and checks what they
 * choose, change and refuse. A test starts the game, sets a level up, reads a command's status
 * through Check or Allows, executes it, and then looks at the shared level model. Where a level
 * can end, the run is recorded to see whether the win or the lose command ran inside it. The last
 * test needs no fixture: it calls the wand's selection directly on a built grid with a fixed seed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Game/Minigames/ArrowsAway/Commands/ARAEraserBoosterCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAHintCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARALoseLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAMagicWandBoosterCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAResetAttemptsCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAShowGridCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAUpdateTimerCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAWinLevelCommand.h"
#include "Game/Modules/Booster/ApplyBoosterCommand.h"
#include "Game/Minigames/ArrowsAway/Models/ARAGridBuilder.h"
#include "Utilities/SeededRandom.h"
#include "game/Game/Minigames/ArrowsAway/ARALevelFixture.h"

namespace parlor::arrowsaway {
namespace {

using namespace std::chrono_literals;
using test::MakeLevel;
using test::TallWallLevel;
using test::WallLevel;

// 5 x 5: the wall (arrow 3) alone holds back arrows 0 to 2; arrows 4 and 5, pointing down column
// 1 and 0, wait for arrow 2 and then are free.
std::shared_ptr<ARALevelData> WandLevel() {
    // The head cell comes first in each arrow. Arrow 0 has its head at (1, 0) and its tail at (0,
    // 0), so it flies along row 0 and hits the wall at (4, 0). Arrow 4 leaves from (1, 3) through
    // (1, 2), (1, 1) and (1, 0), which arrows 2, 1 and 0 cover.
    return MakeLevel(5, 5, {{{1, 0}, {0, 0}}, {{1, 1}, {0, 1}}, {{1, 2}, {0, 2}}, {{4, 0}, {4, 1}, {4, 2}}, {{1, 3}, {1, 4}}, {{0, 3}, {0, 4}}});
}

// Keeps the order of the arrows, because the tests compare the order of a selection and not just
// its members.
std::vector<int> Ids(const std::vector<std::shared_ptr<ARAArrowModel>>& arrows) {
    std::vector<int> ids;
    for (const auto& arrow : arrows) ids.push_back(arrow->Id);
    return ids;
}

// Short names for fetching each booster command from the command service, so that a test reads as
// a list of checks and runs.
class ARABoosterCommandsTest : public test::ARALevelTest {
protected:
    ARAHintCommand& Hint() { return ARAHintCommandExtensions::GetARAHintCommand(Commands()); }
    ARAShowGridCommand& ShowGrid() { return ARAShowGridCommandExtensions::GetARAShowGridCommand(Commands()); }
    ARAResetAttemptsCommand& Reset() { return ARAResetAttemptsCommandExtensions::GetARAResetAttemptsCommand(Commands()); }
    ARAEraserBoosterCommand& Eraser(std::shared_ptr<ARAArrowModel> target) {
        // Without a target the command gets a null data pointer, not a data object with an empty
        // target; this is the case in which the eraser asks for one.
        return ARAEraserBoosterCommandExtensions::GetARAEraserBoosterCommand(
            Commands(), target ? std::make_shared<ARAEraserBoosterAdditionalData>(std::move(target)) : nullptr);
    }
    ARAMagicWandBoosterCommand& Wand(int seed = 1) {
        auto& wand = ARAMagicWandBoosterCommandExtensions::GetARAMagicWandBoosterCommand(Commands());
        // A new generator is set on every call, so a check and a later run through Wand() both
        // begin at the start of the same sequence of draws.
        wand.SetRandom(std::make_shared<SeededRandom>(seed));
        return wand;
    }
    // Runs the command; whether the win and the lose command ran inside it.
    template <class TCommand>
    std::pair<bool, bool> Run(TCommand& command) {
        // The recorded run lists the results of the commands executed inside this one. The pair is
        // the win first, then the loss.
        const ChainRun run = RunIfAllowed(command);
        EXPECT_TRUE(run.ran);
        return {run.Has<ARAWinLevelCommandResult>(), run.Has<ARALoseLevelCommandResult>()};
    }
};

TEST_F(ARABoosterCommandsTest, TheHintSkipsHintedAndBlockedArrowsAndShowGridIsRefusedWhileShown) {
    StartArrows();
    const auto level = SetUpLevel(WallLevel());
    // The check comes before the status is read, because it is the check that works out the arrow
    // to hint.
    auto status = Check(Hint());
    ASSERT_TRUE(Hint().CanExecute());
    EXPECT_EQ(status->ArrowToUpdate, 3) << "arrows 0 to 2 are blocked";
    Hint().Execute();
    // This mark is what makes the next check fail: arrow 3 has its hint and the other three are
    // still blocked, so no candidate is left.
    EXPECT_TRUE(level->Grid->GetArrowById(3)->IsHintUsed);
    EXPECT_FALSE(Allows(Hint())) << "every free arrow is hinted";
    // The refusal carries no text, so a caller cannot tell the reason from the message.
    EXPECT_TRUE(Check(Hint())->ReasonMessage.empty());

    ASSERT_TRUE(Allows(ShowGrid()));
    ShowGrid().Execute();
    EXPECT_TRUE(level->ShowGrid);
    EXPECT_FALSE(Allows(ShowGrid()));

    // Removes the wall, so arrows 0 to 2 become free. None of them is hinted yet, and the next
    // hint takes the lowest id, 0.
    ASSERT_TRUE(TapArrow(3).ran);
    EXPECT_FALSE(level->ShowGrid) << "the launch ends the helper lines";
    status = Check(Hint());
    ASSERT_TRUE(Hint().CanExecute()) << "the launch freed arrows 0 to 2";
    EXPECT_EQ(status->ArrowToUpdate, 0);
}

TEST_F(ARABoosterCommandsTest, ResetAttemptsRestoresTheTotalReopensAnAttemptsLossButNotATimeOut) {
    StartArrows();
    auto level = SetUpLevel(TallWallLevel(8));
    EXPECT_FALSE(Allows(Reset())) << "attempts are full";
    // Both arrows are blocked and each costs one attempt: 3 - 1 - 1 = 1.
    TapArrow(4);
    TapArrow(7);
    ASSERT_EQ(level->AttemptsLeft, 1);
    const auto status = Check(Reset());
    ASSERT_TRUE(Reset().CanExecute());
    EXPECT_EQ(status->AttemptsCount, 3);
    // These are the arrows already charged for a blocked tap. The reset has to clear their marks
    // as well as restore the count.
    EXPECT_EQ(status->ArrowsToUpdate, (std::vector<std::int32_t>{4, 7}));
    Reset().Execute();
    EXPECT_EQ(level->AttemptsLeft, 3);
    // AllowMistakes is true once an arrow has been charged and lets its further blocked taps go
    // free, so after the reset it must be false again.
    EXPECT_FALSE(level->Grid->GetArrowById(4)->AllowMistakes);
    ASSERT_TRUE(TapArrow(4).ran) << "arrow 4 may cost an attempt again";
    EXPECT_EQ(level->AttemptsLeft, 2);

    // Out of attempts: the reset re-opens the level.
    TapArrow(1);
    // With arrow 4 charged again 2 attempts were left; arrows 1 and 2 use them up and the level
    // fails.
    TapArrow(2);
    ASSERT_TRUE(level->IsLevelFailed());
    ASSERT_TRUE(Allows(Reset()));
    Reset().Execute();
    EXPECT_FALSE(level->IsLevelFailed());
    EXPECT_TRUE(Allows(Tap(5)));

    // A started clock at 0 s: the attempts come back, the level stays lost.
    level = SetUpLevel(TallWallLevel(8));
    // A copy of the level data, made so that a time limit can be put on it before the set-up reads
    // it.
    auto timed = std::make_shared<ARALevelData>(*TallWallLevel(8));
    timed->TimeLimit = 30;
    level = SetUpLevel(timed);
    // Time running out counts only on a started clock; without this line the tap below would cost
    // an attempt but not lose the level.
    level->SetHasTimerStarted(true);
    ARAUpdateTimerCommandExtensions::ExecuteARAUpdateTimerCommand(Commands(), 0s);
    // The tap does two jobs: it brings about the loss by time, and being blocked it costs an
    // attempt. With full attempts the reset would be refused.
    ASSERT_TRUE(TapArrow(0).ran);
    ASSERT_TRUE(level->IsLevelFailed());
    ASSERT_TRUE(Allows(Reset()));
    Reset().Execute();
    EXPECT_EQ(level->AttemptsLeft, 3);
    EXPECT_TRUE(level->IsLevelFailed());
}

TEST_F(ARABoosterCommandsTest, TheEraserAsksForATargetAndErasingTheLastArrowWins) {
    StartArrows();
    auto level = SetUpLevel(WallLevel());
    auto status = Check(Eraser(nullptr));
    EXPECT_FALSE(Eraser(nullptr).CanExecute());
    // The refusal is a request here: the flag tells the caller to let the player pick one of the
    // listed arrows and ask again.
    EXPECT_TRUE(status->RequiresBoosterParameters);
    EXPECT_EQ(status->GameItemModels.size(), 4u);
    for (const auto& arrow : level->Grid->Arrows()) EXPECT_TRUE(status->GameItemModels.contains(arrow));

    // Holding the model here keeps it alive after the grid lets go of it, so the second check can
    // still name the erased arrow.
    const auto blocked = level->Grid->GetArrowById(0);
    ASSERT_TRUE(Allows(Eraser(blocked))) << "a blocked arrow may be erased";
    Eraser(blocked).Execute();
    EXPECT_FALSE(level->Grid->HasArrow(blocked));
    EXPECT_FALSE(Allows(Eraser(blocked))) << "gone already";

    // The last arrow: the win runs, never the loss, and the helper lines stay as they were.
    level = SetUpLevel(MakeLevel(3, 1, {{{1, 0}, {0, 0}}}));
    level->AttemptsLeft = 0;  // the lose command could run, but the eraser never asks it
    level->ShowGrid = true;
    // The fields above were written straight to the model, not by a command, so Changed() comes
    // between the edits and the next check.
    Changed();
    auto& last = Eraser(level->Grid->GetArrowById(0));
    ASSERT_TRUE(Allows(last));
    const auto [won, lost] = Run(last);
    EXPECT_TRUE(won);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(level->IsLevelSolved());
    EXPECT_TRUE(level->ShowGrid);

    // An empty grid has no targets and asks for none.
    SetUpLevel(MakeLevel(2, 2, {}));
    status = Check(Eraser(nullptr));
    EXPECT_TRUE(status->GameItemModels.empty());
    EXPECT_FALSE(status->RequiresBoosterParameters);
}

TEST_F(ARABoosterCommandsTest, TheBoosterDispatchPassesTheEraserFlagOnAndQuotesItsRefusal) {
    StartArrows();
    Play(MiniGameType::ArrowsAway);
    auto level = SetUpLevel(WallLevel());
    // The null pointer carries the base type of the booster data, as the dispatch serves every
    // booster and does not know the eraser's own type.
    auto& apply = ApplyBoosterCommandExtensions::GetApplyBoosterCommand(Commands(), BoosterConfigConstants::Booster_Eraser,
                                                                        std::shared_ptr<BoosterAdditionalDataBase>());
    auto status = Check(apply);
    EXPECT_FALSE(apply.CanExecute());
    EXPECT_TRUE(status->RequiresBoosterParameters) << status->ReasonMessage;

    auto picked = std::make_shared<ARAEraserBoosterAdditionalData>(level->Grid->GetArrowById(3));
    auto& withPick = ApplyBoosterCommandExtensions::GetApplyBoosterCommand(Commands(), BoosterConfigConstants::Booster_Eraser, picked);
    EXPECT_TRUE(Allows(withPick)) << Check(withPick)->ReasonMessage;

    level->SetIsLevelFailed(true);
    Changed();
    status = Check(apply);
    // A lost level cannot be helped by picking an arrow, so the flag is off and the eraser's
    // reason is quoted behind the dispatch's own prefix.
    EXPECT_FALSE(status->RequiresBoosterParameters);
    EXPECT_EQ(status->ReasonMessage, "Can't apply booster: Level is either lost: True or solved: False");
}

TEST_F(ARABoosterCommandsTest, TheMagicWandTakesAFreeArrowWithTheArrowsOnlyItHeldBackUpToFive) {
    StartArrows();
    auto level = SetUpLevel(WandLevel());
    auto status = Check(Wand());
    ASSERT_TRUE(Wand().CanExecute());
    const std::vector<int> chosen = Ids(status->ArrowsToRemove);
    // Arrow 3 is the one free arrow, so it must be the first pick, and it brings 0, 1 and 2 along.
    // That makes 4 of 5 places.
    ASSERT_EQ(chosen.size(), 5u) << "never more than 5 of the 6";
    EXPECT_EQ((std::vector<int>(chosen.begin(), chosen.begin() + 4)), (std::vector<int>{3, 0, 1, 2})) << "the pick, then what it held back";
    // With the first four gone both 4 and 5 are free, and the draw decides which gets the last
    // place.
    EXPECT_TRUE(chosen[4] == 4 || chosen[4] == 5);
    const auto [won, lost] = Run(Wand());
    EXPECT_FALSE(won);
    EXPECT_FALSE(lost);
    EXPECT_EQ(level->Grid->Arrows().size(), 1u);

    // Nothing free: two arrows pointing at each other.
    SetUpLevel(MakeLevel(4, 1, {{{1, 0}, {0, 0}}, {{2, 0}, {3, 0}}}));
    // The heads at (1, 0) and (2, 0) face each other, so each arrow blocks the other and the wand
    // has nothing to begin with.
    EXPECT_FALSE(Allows(Wand()));

    // The last arrows leave: the win.
    level = SetUpLevel(WallLevel());
    // With no attempts left the lose command would be able to run, so its absence shows that the
    // wand does not ask it. All four arrows fit within the limit of five, which empties the grid.
    level->AttemptsLeft = 0;
    Changed();
    auto& wand = Wand();
    ASSERT_TRUE(Allows(wand));
    const auto [lastWon, lastLost] = Run(wand);
    EXPECT_TRUE(lastWon);
    EXPECT_FALSE(lastLost);
    EXPECT_TRUE(level->Grid->Arrows().empty());
}

TEST(ARAMagicWandSelectionTest, AFixedDrawGivesAGoldenSelection) {
    // 6 x 3: four free arrows pointing up, each holding back the arrow pointing up under it.
    auto level = MakeLevel(6, 4, {{{0, 3}, {0, 2}}, {{1, 3}, {1, 2}}, {{2, 3}, {2, 2}}, {{3, 3}, {3, 2}},
                                  {{0, 1}, {0, 0}}, {{1, 1}, {1, 0}}, {{2, 1}, {2, 0}}, {{3, 1}, {3, 0}}});
    const auto grid = ARAGridBuilder::Build(*level);
    SeededRandom random(2094);
    // Arrow 2 is drawn and brings 6 from under it, then 0 brings 4, then 1 takes the fifth place
    // and 5 is left out. The list hangs on the seed and on the order of the draws, so a change to
    // either can alter it.
    EXPECT_EQ(Ids(ARAMagicWandBoosterCommand::Select(*grid, random)), (std::vector<int>{2, 6, 0, 4, 1}));
}

}  // namespace
}  // namespace parlor::arrowsaway
