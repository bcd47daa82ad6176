/*
 * Checks the shipped tile-sort levels three ways: as boards that can be won, as a sequence that
 * matches the level files on disk, and as content the view config can draw. Most tests walk the
 * `levels` supplied by the base fixture and build a TileGrid from each, so they exercise the same
 * board construction as the game. The solver then works from that grid, either at its start or
 * after the tutorial's taps. One test instead boots the game and reaches the same sequence through
 * its services.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/TileSortLevelData.h"
#include "Game/Minigames/TileSort/TileSortLevelReader.h"
#include "Game/Minigames/TileSort/Views/TileSortConfig.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "TileSortLevelGenerator.h"
#include "TileSortSolver.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "support/BootSceneFixture.h"
#include "support/ShippedSequenceLevels.h"
#include "support/TestPaths.h"
#include "support/TileSortReplay.h"

namespace parlor::tilesort {
namespace {

constexpr const char* SequenceName = "TileSortLevelsSequence";

// The shipped tile-sort sequence as the game reads it: every level is accepted, the board the
// game builds from it is proven solvable, and the proof solves it when tapped through the grid.
class TileSortShippedSequenceTest : public ::parlor::test::ShippedSequenceLevelsTest<TileSortLevelData> {
protected:
    // The lambda registers the tile-sort reader in the type map the base fixture hands it, which
    // ties this fixture to the game's own level parsing.
    TileSortShippedSequenceTest()
        : ShippedSequenceLevelsTest(SequenceName, [](LevelTypeMap& types) { TileSortLevelReader::Register(types); }) {}
};

TEST_F(TileSortShippedSequenceTest, EveryLevelIsAcceptedProvenSolvableAndItsSolutionSolvesItThroughTheGrid) {
    // Guards the loop below, which would pass without checking anything on an empty list.
    ASSERT_GE(levels.size(), 30u);
    // The solver runs with the options of the shipped generator, so a level is judged by the same
    // settings used for generating.
    const TileSortSolver::Options options = TileSortLevelGenerator::Shipped().Solver;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        ASSERT_NE(levels[i], nullptr);
        EXPECT_EQ(levels[i]->Minigame(), MiniGameType::TileSort);
        // The board stays const because the solver and the replay must both start from the same
        // untouched position.
        const TileGrid board = TileGrid::CreateForLevel(levels[i]);
        EXPECT_TRUE(board.CanPlay());
        const TileSortSolver::Result result = TileSortSolver::Solve(board, options);
        // An assertion, since the moves are only worth replaying for a solved board. Comparing
        // names makes a failure print the status as a word.
        ASSERT_EQ(TileSortSolver::StatusName(result.Outcome), "solved");
        EXPECT_EQ(test::ReplayTileSortToSolve(board, result.Moves), "");
    }
}

TEST_F(TileSortShippedSequenceTest, TheSequenceListsEveryShippedLevelFileOnce) {
    const LevelSequenceData& sequence = service->GetNamedLevelSequence(SequenceName);
    std::set<std::string> listed;
    for (const LevelSequenceEntry& entry : sequence.Levels) {
        EXPECT_EQ(entry.MiniGameType, MiniGameType::TileSort) << entry.UuidText();
        // `second` is false when the name is already in the set, so an entry listed twice fails
        // here.
        EXPECT_TRUE(listed.insert("TileSort_" + entry.UuidText() + ".json").second) << entry.UuidText();
    }
    std::set<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(PARLOR_ASSETS_DIR) / "StreamingAssets/Configs/TileSort"))
        if (file.path().extension() == ".json") files.insert(file.path().filename().string());
    // Set equality works in both directions: a file that no entry lists fails, and so does an
    // entry without a file.
    EXPECT_EQ(files, listed);
    // The loop start counts levels from 1 and may be the last one: with 30 levels, 1 to 30 pass
    // while 0 and 31 fail.
    EXPECT_GE(sequence.LoopFromLevel, 1);
    EXPECT_LE(sequence.LoopFromLevel, static_cast<int>(sequence.Levels.size()));
}

TEST_F(TileSortShippedSequenceTest, TheTutorialsHandFollowsAWinningOrderOfTaps) {
    // Counts the levels with a tutorial, so that skipping every level cannot pass for success.
    std::size_t guided = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        ASSERT_NE(levels[i], nullptr);
        if (!levels[i]->HasTutorial()) continue;
        ++guided;
        // This board is mutable: each hand step taps it, and the next step is checked against the
        // position that leaves.
        TileGrid board = TileGrid::CreateForLevel(levels[i]);
        int handSteps = 0;
        for (const TutorialStep& step : *levels[i]->TutorialSteps()) {
            if (!step.enableHand) continue;
            ++handSteps;
            EXPECT_TRUE(step.isBlocking);
            // The hand's cell is (x, y, layer) of a tile the player can tap now.
            const std::vector<Tile*> tappable = board.GetCollectibleTiles();
            // The layer is compared as well as the cell, because tiles on different layers can
            // share a cell.
            const auto target = std::ranges::find_if(tappable, [&](const Tile* t) {
                return t->Position == Vector2Int{step.handTarget.x, step.handTarget.y} && t->Layer == step.handTarget.z;
            });
            ASSERT_NE(target, tappable.end()) << "no tappable tile under the hand";
            ASSERT_TRUE(TileSortSolver::Tap(board, (*target)->Id));
        }
        EXPECT_GE(handSteps, 3) << "the hand shows at least one triple";
        // Each tap puts one tile in the tray, so without a triple the count would equal the number
        // of taps. Three taps that clear a triple leave 0, and four leave 1.
        EXPECT_LT(board.GetTrayTilesCount(), handSteps) << "a triple cleared under the hand";
        // Solves from the position after the hand's taps, not from the start, so a tutorial that
        // leads into a dead end fails.
        EXPECT_EQ(TileSortSolver::Solve(board, TileSortLevelGenerator::Shipped().Solver).Outcome, TileSortSolver::Status::Solved)
            << "the level stays winnable after the shown taps";
    }
    EXPECT_GE(guided, 2u);
    ASSERT_FALSE(levels.empty());
    EXPECT_TRUE(levels[0]->HasTutorial());
}

using TileSortBootedSequenceTest = test::BootSceneTest;

TEST_F(TileSortBootedSequenceTest, TheBootedGameServesTheShippedSequenceAsTileSortsProgression) {
    Build();
    RunToMainMenu();
    // The lookup comes after the run to the main menu, so it sees the services as the booted game
    // has set them up.
    const LevelSequenceData* sequence = ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetSequenceData(MiniGameType::TileSort);
    ASSERT_NE(sequence, nullptr);
    EXPECT_GE(sequence->Levels.size(), 30u);
    // The cast yields null if the service returns a level of another type, which the next
    // assertion catches.
    const auto first = std::dynamic_pointer_cast<TileSortLevelData>(Find<JsonConfigService>().GetLevelData(0, *sequence, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->HasTutorial());
    EXPECT_TRUE(TileGrid::CreateForLevel(first).CanPlay());
}

// A tile without a view could never be tapped: the shipped config draws every type and icon
// that the boards the game builds from the shipped levels hold.
TEST_F(TileSortShippedSequenceTest, TheShippedConfigHasATemplateAndALookForEveryTileOfEveryLevel) {
    const auto config = TileSortConfig::Default();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ASSERT_NE(levels[i], nullptr);
        const TileGrid board = TileGrid::CreateForLevel(levels[i]);
        for (const Tile* tile : board.AllTiles()) {
            // Declared anew for each tile, so a key left by the previous tile cannot satisfy the
            // check below.
            std::string key;
            StoneSprites sprites;
            EXPECT_TRUE(config->TryGetItemView(tile->Type, tile->Shape, key, sprites))
                << "level " << i + 1 << ": " << TileTypeName(tile->Type) << " " << TileShapeName(tile->Shape);
            EXPECT_FALSE(key.empty());
        }
    }
    // Every icon of the enumeration, so a regenerated sequence is covered too.
    for (int icon = 0; icon < TileIconCount; ++icon)
        for (TileType type : {TileType::Stone, TileType::Blocker}) {
            std::string key;
            StoneSprites sprites;
            EXPECT_TRUE(config->TryGetItemView(type, static_cast<TileShape>(icon), key, sprites)) << icon;
        }
}

}  // namespace
}  // namespace parlor::tilesort
