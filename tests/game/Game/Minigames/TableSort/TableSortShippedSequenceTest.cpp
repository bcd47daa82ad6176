/*
 * Checks the shipped table-sort level sequence from its files on disk up to the booted game. The
 * sequence tests share a fixture that hands them the parsed levels in `levels` and the sequence
 * lookup in `service`. Launch turns a level's data into a board, which the solver, the replay
 * helper and direct taps then work on. The last test leaves that fixture and boots the game, to
 * show that the progression serves a sequence of the same kind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Core/GameLevelTypes.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "support/TestPaths.h"
#include "tools/tablesort/TableSortBoard.h"
#include "tools/tablesort/TableSortLevelChecker.h"
#include "tools/tablesort/TableSortSolver.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "support/BootSceneFixture.h"
#include "support/ShippedSequenceLevels.h"
#include "support/TableSortReplay.h"

namespace parlor::tablesort {
namespace {

constexpr const char* SequenceName = "TableSortLevelsSequence";

bool Has(const TableSortLevelData& level, BoardElementType type) {
    for (const LevelCellDataDto& cell : level.Cells)
        if (cell.Type == type) return true;
    return false;
}

// The shipped table-sort sequence as the game reads it: every level is accepted, passes the
// level check, is proven solvable, and the proof wins when played through the model and path
// finder.
class TableSortShippedSequenceTest : public ::parlor::test::ShippedSequenceLevelsTest<TableSortLevelData> {
protected:
    // The callback fills the type map through GameLevelTypes, so the tests parse levels with the
    // game's own registrations and keep no second list in step.
    TableSortShippedSequenceTest()
        : ShippedSequenceLevelsTest(SequenceName, [](LevelTypeMap& types) { GameLevelTypes::RegisterAll(types); }) {}

    // Returns a new board by value and takes the data as const, so a test can tap its board to
    // pieces and still read the level as it was loaded.
    static TableSortBoard Launch(const TableSortLevelData& level) {
        return TableSortBoard(TableSortLevel(level.Width, level.Height, level.FrameId, level.Cells));
    }
};

TEST_F(TableSortShippedSequenceTest, EveryLevelIsAcceptedProvenSolvableAndItsSolutionWinsThroughTheModel) {
    // A floor and not an exact count, so the sequence may grow. It also keeps the loop from
    // passing on an empty list.
    ASSERT_GE(levels.size(), 30u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        // Fatal because the lines below dereference the level. The EXPECT checks let the loop go
        // on to the later levels.
        ASSERT_NE(levels[i], nullptr);
        EXPECT_EQ(levels[i]->Minigame(), MiniGameType::TableSort);
        // Comparing with an empty vector makes a failure print the checker's messages, which a
        // plain empty() check would hide.
        EXPECT_EQ(TableSortLevelChecker::Check(*levels[i]), std::vector<std::string>{});
        const TableSortBoard board = Launch(*levels[i]);
        EXPECT_TRUE(board.Level().CanPlay());
        const TableSortSolver::Result result = TableSortSolver::Solve(board);
        // Compared as text so that a failure names the outcome. It is fatal because the replay
        // needs the moves of a finished solution.
        ASSERT_EQ(TableSortSolver::StatusName(result.Outcome), "solved");
        EXPECT_FALSE(result.Moves.empty());
        // The board is const, so the replay starts from the same position the solver started from.
        // An empty string means the replay won; other text appears in the failure.
        EXPECT_EQ(test::ReplayTableSortToWin(board, result.Moves), "");
    }
}

TEST_F(TableSortShippedSequenceTest, TheSequenceListsEveryShippedLevelFileOnce) {
    const LevelSequenceData& sequence = service->GetNamedLevelSequence(SequenceName);
    std::set<std::string> listed;
    for (const LevelSequenceEntry& entry : sequence.Levels) {
        EXPECT_EQ(entry.MiniGameType, MiniGameType::TableSort) << entry.UuidText();
        // The insert reports false when the name is already in the set, which is how a level
        // listed twice shows up.
        EXPECT_TRUE(listed.insert("TableSort_" + entry.UuidText() + ".json").second) << entry.UuidText();
    }
    std::set<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(PARLOR_ASSETS_DIR) / "StreamingAssets/Configs/TableSort"))
        if (file.path().extension() == ".json") files.insert(file.path().filename().string());
    // Equality of the two sets works both ways: it fails on a file nobody lists and on an entry
    // without a file.
    EXPECT_EQ(files, listed);
    // The loop start counts from 1 and may be the last level: with 30 levels 1 and 30 pass, 0 and
    // 31 fail.
    EXPECT_GE(sequence.LoopFromLevel, 1);
    EXPECT_LE(sequence.LoopFromLevel, static_cast<int>(sequence.Levels.size()));
}

TEST_F(TableSortShippedSequenceTest, TheFirstLevelsHandTapsAFirstSetAndLeavesTheLevelWinnable) {
    ASSERT_FALSE(levels.empty());
    ASSERT_NE(levels[0], nullptr);
    ASSERT_TRUE(levels[0]->HasTutorial());
    const std::vector<TutorialStep>& steps = *levels[0]->TutorialSteps();
    TableSortBoard board = Launch(*levels[0]);
    std::size_t hands = 0;
    for (const TutorialStep& step : steps) {
        if (!step.enableHand) continue;
        SCOPED_TRACE(testing::Message() << "hand step " << hands);
        EXPECT_TRUE(step.isBlocking);
        EXPECT_EQ(step.handTarget.z, 0);
        // The taps go to one board in step order, so a target has to be tappable after the earlier
        // taps, not just at the start. Only x and y reach the board, hence the check that z is 0.
        ASSERT_TRUE(board.Tap({step.handTarget.x, step.handTarget.y})) << "the hand points at a tappable muffin";
        ++hands;
    }
    // Guards the panel check below, which a tutorial without hand steps could pass with a panel
    // that was never filled.
    EXPECT_GE(hands, 3u);
    EXPECT_EQ(board.Level().PanelTotal(), 0) << "the hand's last tap completes a set";
    EXPECT_FALSE(steps.back().enableHand) << "the player finishes alone";
    // Solves from the position the hand's taps left, not from the level's start.
    EXPECT_EQ(TableSortSolver::Solve(board).Outcome, TableSortSolver::Status::Solved);
    for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_FALSE(levels[i]->HasTutorial()) << "level " << i + 1;
}

TEST_F(TableSortShippedSequenceTest, BoxesFirstComeOnALevelOfTheirOwnThenDispensers) {
    // The level count stands for "not found yet". The loop writes an index only while that value
    // is still there, so the first hit stays.
    std::size_t firstBox = levels.size();
    std::size_t firstDispenser = levels.size();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ASSERT_NE(levels[i], nullptr);
        if (firstBox == levels.size() && Has(*levels[i], BoardElementType::HiddenItem)) firstBox = i;
        if (firstDispenser == levels.size() && Has(*levels[i], BoardElementType::Spawner)) firstDispenser = i;
    }
    // Together the two checks prove that both kinds were found: firstBox < firstDispenser < size.
    // With 30 levels and no box, firstBox stays 30 and this line fails before the indexing below.
    ASSERT_LT(firstBox, firstDispenser);
    ASSERT_LT(firstDispenser, levels.size());
    EXPECT_GT(firstBox, 0u) << "not on the tutorial level";
    EXPECT_FALSE(Has(*levels[firstBox], BoardElementType::Spawner));
    EXPECT_FALSE(Has(*levels[firstDispenser], BoardElementType::HiddenItem));
}

using TableSortBootedSequenceTest = test::BootSceneTest;

TEST_F(TableSortBootedSequenceTest, TheBootedGameServesTheShippedSequenceAsTableSortsProgression) {
    Build();
    RunToMainMenu();
    const LevelSequenceData* sequence = ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetSequenceData(MiniGameType::TableSort);
    ASSERT_NE(sequence, nullptr);
    EXPECT_GE(sequence->Levels.size(), 30u);
    // The cast gives null for missing data and for data of another level type, so the one check
    // below covers both.
    const auto first = std::dynamic_pointer_cast<TableSortLevelData>(Find<JsonConfigService>().GetLevelData(0, *sequence, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->HasTutorial());
}

}  // namespace
}  // namespace parlor::tablesort
