/*
 * Checks the level data that ships with the game against the rules, the solver and the files on
 * disk. The fixture loads the sequence, then the tests build boards from its levels, solve them
 * and replay the solutions. Others compare the listed levels with the asset folder and follow the
 * first level's tutorial move. The last test boots the game instead and asks its own services for
 * the same sequence.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelReader.h"
#include "Game/Minigames/ClosetSort/ClosetSortSolver.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "support/BootSceneFixture.h"
#include "support/ClosetSortReplay.h"
#include "support/ShippedSequenceLevels.h"
#include "support/TestPaths.h"

namespace parlor::closetsort {
namespace {

constexpr const char* SequenceName = "ClosetSortLevelsSequence";

// The shipped closet-sort sequence as the game reads it: every level is accepted, proven
// solvable, and the proof wins when played through the game's rules.
class ClosetSortShippedSequenceTest : public ::parlor::test::ShippedSequenceLevelsTest<ClosetSortLevelData> {
protected:
    // Registers the closet-sort reader in the type map handed over by the base fixture, so that
    // entries of this minigame can be turned into level data.
    ClosetSortShippedSequenceTest()
        : ShippedSequenceLevelsTest(SequenceName, [](LevelTypeMap& types) { ClosetSortLevelReader::Register(types); }) {}
};

TEST_F(ClosetSortShippedSequenceTest, EveryLevelIsAcceptedProvenSolvableAndItsSolutionWinsThroughTheRules) {
    // Without a lower bound, an empty sequence would pass the loop below without checking
    // anything.
    ASSERT_GE(levels.size(), 30u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        ASSERT_NE(levels[i], nullptr);
        EXPECT_EQ(levels[i]->Minigame(), MiniGameType::ClosetSort);
        const ClosetSortLevelModel board(levels[i]->Shelves);
        EXPECT_TRUE(board.CanPlay());
        const ClosetSortSolver::Result result = ClosetSortSolver::Solve(board);
        // Compares names rather than enum values, so a failure prints the outcome as a word.
        ASSERT_EQ(ClosetSortSolver::StatusName(result.Outcome), "solved");
        EXPECT_FALSE(result.Moves.empty());
        EXPECT_EQ(test::ReplayClosetSortToWin(board, result.Moves), "");
    }
}

TEST_F(ClosetSortShippedSequenceTest, TheSequenceListsEveryShippedLevelFileOnce) {
    const LevelSequenceData& sequence = service->GetNamedLevelSequence(SequenceName);
    std::set<std::string> listed;
    for (const LevelSequenceEntry& entry : sequence.Levels) {
        EXPECT_EQ(entry.MiniGameType, MiniGameType::ClosetSort) << entry.UuidText();
        // The insert reports false for a name already in the set, which is how a level listed
        // twice is caught.
        EXPECT_TRUE(listed.insert("ClosetSort_" + entry.UuidText() + ".json").second) << entry.UuidText();
    }
    std::set<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(PARLOR_ASSETS_DIR) /
                                                                "StreamingAssets/Configs/ClosetSort"))
        if (file.path().extension() == ".json") files.insert(file.path().filename().string());
    // Equal sets cover both directions: a level file that no entry lists fails, and so does an
    // entry without a file.
    EXPECT_EQ(files, listed);
    // Counted from 1, so the last allowed value is the number of levels itself.
    EXPECT_GE(sequence.LoopFromLevel, 1);
    EXPECT_LE(sequence.LoopFromLevel, static_cast<int>(sequence.Levels.size()));
}

TEST_F(ClosetSortShippedSequenceTest, TheFirstLevelsHandShowsASwapThatMakesARunAndLeavesTheLevelWinnable) {
    ASSERT_FALSE(levels.empty());
    ASSERT_NE(levels[0], nullptr);
    ASSERT_TRUE(levels[0]->HasTutorial());
    const std::vector<TutorialStep>& steps = *levels[0]->TutorialSteps();
    // The first two steps form one move: the hand points at the source cell in the first and at
    // the target cell in the second.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_TRUE(steps[0].enableHand && steps[0].isBlocking);
    EXPECT_TRUE(steps[1].enableHand && steps[1].isBlocking);

    // The hand's cells are (shelf grid x, shelf grid y, cell): find their play addresses.
    ClosetSortLevelModel board(levels[0]->Shelves);
    // Moves take a shelf's index, so the grid position has to be looked up. If no shelf stands
    // there, the failure is recorded and shelf index -1 is returned, which the board refuses as a
    // move address.
    const auto address = [&](const Vector3Int& cell) {
        for (const ShelfModel& shelf : board.Shelves())
            if (shelf.Position() == Vector2Int{cell.x, cell.y}) return Vector2Int{shelf.Index(), cell.z};
        ADD_FAILURE() << "no shelf at (" << cell.x << ", " << cell.y << ")";
        return Vector2Int{-1, -1};
    };
    std::vector<MoveData> moveSteps;
    ShelfElement replaced;
    bool interactable = false;
    ASSERT_TRUE(board.MoveFromTo(address(steps[0].handTarget), address(steps[1].handTarget), moveSteps, replaced, interactable));
    ASSERT_FALSE(moveSteps.empty());
    EXPECT_TRUE(moveSteps[0].ShelvesToClear.has_value()) << "the shown swap makes a run";
    // From here on the board is the one left after the shown swap, so this and the solver check
    // that following the hand does not spoil the level.
    EXPECT_TRUE(board.CanPlay());
    EXPECT_EQ(ClosetSortSolver::Solve(board).Outcome, ClosetSortSolver::Status::Solved);
    for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_FALSE(levels[i]->HasTutorial()) << "level " << i + 1;
}

using ClosetSortBootedSequenceTest = test::BootSceneTest;

TEST_F(ClosetSortBootedSequenceTest, TheBootedGameServesTheShippedSequenceAsClosetSortsProgression) {
    Build();
    // The services are asked only after the boot has reached the main menu.
    RunToMainMenu();
    const LevelSequenceData* sequence = ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetSequenceData(MiniGameType::ClosetSort);
    ASSERT_NE(sequence, nullptr);
    EXPECT_GE(sequence->Levels.size(), 30u);
    // The cast gives null if the level is of another minigame's type, so the check below covers
    // both a missing and a wrong level.
    const auto first = std::dynamic_pointer_cast<ClosetSortLevelData>(Find<JsonConfigService>().GetLevelData(0, *sequence, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->HasTutorial());
}

}  // namespace
}  // namespace parlor::closetsort
