/*
 * Boots the game and checks the shipped level sequence from three sides: by winning it, by
 * comparing it with the files on disk, and by looking at how its difficulty and teaching unfold.
 * The fixture first reaches the main menu, then takes the sequence from the progression provider
 * and reads the level data behind its entries. The winning test runs a loop in which the solver
 * finds moves on the live container and the move commands replay them, so that each win sets up
 * the next start. The other two tests work on the data alone and play nothing through commands.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ColumnSortExtBoard.h"
#include "ColumnSortExtSolver.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "support/BootSceneFixture.h"
#include "support/ShippedSequenceLevels.h"
#include "support/ColumnSortExtReplay.h"
#include "support/RodLevelObstacles.h"
#include "support/TestPaths.h"

namespace parlor::columnsortext {
namespace {

using columnsort::ColumnSortLevelData;
using columnsort::RodType;

// The shipped sequence of the extended column sort as the booted game serves it.
class ColumnSortExtShippedSequenceTest : public parlor::test::BootSceneTest {
protected:
    // The provider is asked after the main menu is reached, within 5 as the limit. A fatal failure
    // here makes GoogleTest skip the test body, which is why the tests dereference sequence
    // without a null check of their own.
    void SetUp() override {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        sequence = ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetSequenceData(MiniGameType::ColumnSortExt);
        ASSERT_NE(sequence, nullptr);
        levels = ::parlor::test::ReadSequenceLevels<ColumnSortLevelData>(Find<JsonConfigService>(), *sequence);
    }
    std::shared_ptr<GameMetaModelContainer> Meta() { return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }

    // A borrowed pointer into the provider's data; it stays null until SetUp has run.
    const LevelSequenceData* sequence = nullptr;
    // Runs parallel to sequence->Levels: index i means the same level in both. An entry can be
    // null, so the tests check for that before they dereference one.
    std::vector<std::shared_ptr<ColumnSortLevelData>> levels;
};

TEST_F(ColumnSortExtShippedSequenceTest, EveryLevelIsProvenSolvableAndItsSolutionWinsThroughTheMoveCommandOnce) {
    // Without a lower bound, an empty list would skip the loop and the test would pass having
    // played nothing.
    ASSERT_GE(levels.size(), 30u);
    auto& commands = Find<CommandService>();
    // A reference into the meta model, so the index read at the top of each round shows the wins
    // of the rounds before.
    auto& progression = *Meta()->LevelProgressionModel.GetMinigameProgression(MiniGameType::ColumnSortExt);
    const auto& inventory = ServiceLocator::Global().Get<InventoryDataProvider>();
    const auto& provider = ServiceLocator::Global().Get<LevelProgressionDataProvider>();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        ASSERT_NE(levels[static_cast<std::size_t>(i)], nullptr);
        EXPECT_EQ(levels[static_cast<std::size_t>(i)]->Minigame(), MiniGameType::ColumnSortExt);
        // Levels are played strictly in order. At i = 4 four wins lie behind and the index must be
        // 4; a win counted twice would show 5. The check is fatal because the later rounds would
        // start the wrong level.
        ASSERT_EQ(progression.CurrentLevelIndex, i) << "each win advances to the next level, once";
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::ColumnSortExt);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
        // Read after the start and before the replay, so the difference at the end of the round
        // covers the replayed moves and the win alone.
        const std::int32_t starsBefore = inventory.GetResourceAmount(ResourceConfigConstants::Stars);
        // Star entries add up: rewards of 2 and 1 stars give 3. A difficulty without stars leaves
        // 0, and the balance must then stay unchanged.
        std::int32_t starsWon = 0;
        for (const ResourceData& reward : provider.GetLevelRewards(sequence->Levels[static_cast<std::size_t>(i)].Difficulty))
            if (reward.Config.ToStringId() == ResourceConfigConstants::Stars.ToString()) starsWon += reward.Amount;
        // This shared pointer keeps the level alive through the replay, even once the service has
        // let go of it. The end of the level is therefore tested by asking the service again, not
        // by looking at this pointer.
        const auto level = Find<IModelContainerService>().GetContainer<ColumnSortExtModelContainer>();
        ASSERT_NE(level, nullptr);

        // The board is built from the running container, not from the level file, so the solution
        // fits the very state the commands will act on.
        const ColumnSortExtSolver::Result result = ColumnSortExtSolver::Solve(ColumnSortExtBoard::FromContainer(*level));
        ASSERT_EQ(ColumnSortExtSolver::StatusName(result.Outcome), "solved");
        EXPECT_FALSE(result.Moves.empty());
        // An empty text stands for a replay without complaint; any other text is printed by the
        // failed check.
        EXPECT_EQ(parlor::test::ReplayThroughCommands(commands, level, result.Moves), "");
        EXPECT_EQ(Find<IModelContainerService>().GetContainer<ColumnSortExtModelContainer>(), nullptr) << "the win ended the level";
        EXPECT_FALSE(Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry.has_value());
        EXPECT_EQ(inventory.GetResourceAmount(ResourceConfigConstants::Stars), starsBefore + starsWon) << "the level's stars, once";
    }
}

// Comparing two sets of file names catches both directions: an entry without a file and a file
// without an entry. Since a set would swallow a repeated entry, the result of insert is checked as
// well.
TEST_F(ColumnSortExtShippedSequenceTest, TheSequenceListsEveryShippedLevelFileOnce) {
    std::set<std::string> listed;
    for (const LevelSequenceEntry& entry : sequence->Levels) {
        EXPECT_EQ(entry.MiniGameType, MiniGameType::ColumnSortExt) << entry.UuidText();
        EXPECT_TRUE(listed.insert("ColumnSortExt_" + entry.UuidText() + ".json").second) << entry.UuidText();
    }
    std::set<std::string> files;
    // The iterator does not descend into subfolders, and files with another extension are passed
    // over.
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(PARLOR_ASSETS_DIR) / "StreamingAssets/Configs/ColumnSortExt"))
        if (file.path().extension() == ".json") files.insert(file.path().filename().string());
    EXPECT_EQ(files, listed);
}

TEST_F(ColumnSortExtShippedSequenceTest, TheFirstLevelTeachesAMoveAndObstaclesComeOneAtATimeOnRisingBoards) {
    ASSERT_GE(levels.size(), 2u);
    // Checked up front because the predicates further down dereference the levels without looking.
    for (const auto& level : levels) ASSERT_NE(level, nullptr);
    // The first level's blocking hand steps point at a move the rules allow; it completes a rod
    // and leaves a board that can still be won. The marks step comes last.
    ASSERT_TRUE(levels[0]->HasTutorial());
    const std::vector<TutorialStep>& steps = *levels[0]->TutorialSteps();
    ASSERT_EQ(steps.size(), 3u);
    for (int s = 0; s < 2; ++s) {
        EXPECT_TRUE(steps[static_cast<std::size_t>(s)].enableHand);
        EXPECT_TRUE(steps[static_cast<std::size_t>(s)].isBlocking);
    }
    EXPECT_EQ(steps[2].dynamicType, DynamicTutorialType::ColumnSortPossibleRods);
    std::string reason;
    // On failure there is no board and reason holds the explanation that the next check prints.
    std::optional<ColumnSortExtBoard> board = ColumnSortExtBoard::FromLevel(*levels[0], reason);
    ASSERT_TRUE(board.has_value()) << reason;
    // The x of the first hand target is used as the index of the source rod, that of the second as
    // the target rod. The move changes the board in place, so the two checks after it look at the
    // position the player is left with.
    ASSERT_TRUE(board->Move(steps[0].handTarget.x, steps[1].handTarget.x));
    EXPECT_TRUE(board->Rods[static_cast<std::size_t>(steps[1].handTarget.x)].IsCompleted);
    EXPECT_EQ(ColumnSortExtSolver::Solve(*board).Outcome, ColumnSortExtSolver::Status::Solved);
    // Starts at the third level; whether the second has a tutorial is left open.
    for (std::size_t i = 2; i < levels.size(); ++i) EXPECT_FALSE(levels[i]->HasTutorial()) << "level " << i + 1;

    // Hidden pieces come after the teaching levels, veils after them; no rod is frozen.
    const auto first = [&](auto has) {
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (has(*levels[i])) return i;
        return levels.size();
    };
    const std::size_t hidden = first([](const ColumnSortLevelData& l) { return parlor::test::HasOpenHiddenPieces(l); });
    const std::size_t veil = first([](const ColumnSortLevelData& l) { return parlor::test::HasRodOfType(l, RodType::Covered); });
    // Indices count from 0, so 2 is the third level. With 30 levels, hidden = 4 and veil = 9 pass.
    // If no level had a veil, veil would be 30 and hidden < veil would still hold, which is why
    // veil is also compared with the size.
    EXPECT_GE(hidden, 2u);
    EXPECT_LT(hidden, veil);
    EXPECT_LT(veil, levels.size());
    EXPECT_EQ(first([](const ColumnSortLevelData& l) { return parlor::test::HasRodOfType(l, RodType::Frozen); }), levels.size());
    // The boards grow: the last level has more rods than the second.
    EXPECT_GT(levels.back()->Rods.size(), levels[1]->Rods.size());
}

}  // namespace
}  // namespace parlor::columnsortext
