/*
 * Checks the shipped column sort levels: that they load, pass the validator, can be solved and
 * won, match the files on disk, and bring in new elements one at a time. The first fixture reads
 * the sequence into levels through the registered level reader. The booted tests start the game
 * and ask its services for the same sequence and for the layouts. Messages count levels from one,
 * while the code indexes them from zero.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelReader.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelValidator.h"
#include "Game/Minigames/ColumnSort/ColumnSortSolver.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "Game/Minigames/ColumnSort/Layout/ColumnSortLayoutConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "engine/core/Console.h"
#include "support/BootSceneFixture.h"
#include "support/ColumnSortReplay.h"
#include "support/ShippedSequenceLevels.h"
#include "support/RodLevelObstacles.h"
#include "support/TestPaths.h"

namespace parlor::columnsort {
namespace {

constexpr const char* SequenceName = "ColumnSortLevelsSequence";

bool HasVeil(const ColumnSortLevelData& level) { return test::HasRodOfType(level, RodType::Covered); }

bool HasOpenBoxes(const ColumnSortLevelData& level) { return test::HasOpenHiddenPieces(level); }

// The shipped column-sort sequence as the game reads it: every level is accepted, proven
// solvable, and the proof wins when played through the game's rules on the board its set-up
// gives.
class ColumnSortShippedSequenceTest : public ::parlor::test::ShippedSequenceLevelsTest<ColumnSortLevelData> {
protected:
    // The base fixture is generic, so the callback registers the column sort reader that turns
    // level files into ColumnSortLevelData.
    ColumnSortShippedSequenceTest()
        : ShippedSequenceLevelsTest(SequenceName, [](LevelTypeMap& types) { ColumnSortLevelReader::Register(types); }) {}
};

TEST_F(ColumnSortShippedSequenceTest, EveryLevelIsAcceptedProvenSolvableAndItsSolutionWinsThroughTheRules) {
    // Guards against an empty or cut-off sequence, for which the loop would pass without checking
    // much.
    ASSERT_GE(levels.size(), 30u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        // A failed ASSERT ends the whole test, so levels after it are not looked at; the trace
        // tells which one it was.
        ASSERT_NE(levels[i], nullptr);
        const ColumnSortLevelData& level = *levels[i];
        EXPECT_EQ(level.Minigame(), MiniGameType::ColumnSort);
        EXPECT_EQ(ColumnSortLevelValidator::Validate(level), std::vector<std::string>{});

        // Solver and replay start from this same board, so the rod indices in the moves mean the
        // same rods in both.
        const ColumnSortLevelModel board = ColumnSortLevelModel::CreateForLevel(level, true);
        const ColumnSortSolver::Result result = ColumnSortSolver::Solve(board);
        ASSERT_EQ(ColumnSortSolver::StatusName(result.Outcome), "solved");
        // A level that is already won at the start could be solved with no moves; that is refused
        // here.
        EXPECT_FALSE(result.Moves.empty());
        EXPECT_EQ(test::ReplayToWin(board, result.Moves), "");
    }
}

TEST_F(ColumnSortShippedSequenceTest, TheSequenceListsEveryShippedLevelFileOnce) {
    const LevelSequenceData& sequence = service->GetNamedLevelSequence(SequenceName);
    std::set<std::string> listed;
    for (const LevelSequenceEntry& entry : sequence.Levels) {
        EXPECT_EQ(entry.MiniGameType, MiniGameType::ColumnSort) << entry.UuidText();
        // second is false when the name is already in the set, which is how a level listed twice
        // is found.
        EXPECT_TRUE(listed.insert("ColumnSort_" + entry.UuidText() + ".json").second) << entry.UuidText();
    }
    std::set<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(PARLOR_ASSETS_DIR) /
                                                                "StreamingAssets/Configs/ColumnSort"))
        if (file.path().extension() == ".json") files.insert(file.path().filename().string());
    // Equal sets catch both a listed level without a file and a file that no entry lists.
    EXPECT_EQ(files, listed);
    // The loop start counts from one, so the last level is size() and not size() - 1.
    EXPECT_GE(sequence.LoopFromLevel, 1);
    EXPECT_LE(sequence.LoopFromLevel, static_cast<int>(sequence.Levels.size()));
}

TEST_F(ColumnSortShippedSequenceTest, TheFirstLevelsTeachWhatTheTutorialShows) {
    ASSERT_GE(levels.size(), 2u);
    ASSERT_NE(levels[0], nullptr);
    ASSERT_TRUE(levels[0]->HasTutorial());

    // The first level's blocking hand steps point at a lift and then a put: that move is allowed,
    // and the board it leaves can still be won. The marks step comes last and ends with the level.
    const std::vector<TutorialStep>& steps = *levels[0]->TutorialSteps();
    ASSERT_EQ(steps.size(), 3u);
    for (int s = 0; s < 2; ++s) {
        EXPECT_TRUE(steps[static_cast<std::size_t>(s)].enableHand);
        EXPECT_TRUE(steps[static_cast<std::size_t>(s)].isBlocking);
    }
    EXPECT_EQ(steps[2].dynamicType, DynamicTutorialType::ColumnSortPossibleRods);
    EXPECT_FALSE(steps[2].isBlocking);
    ColumnSortLevelModel board = ColumnSortLevelModel::CreateForLevel(*levels[0], true);
    MoveData moveData;
    RodType rodType;
    // The x of a hand target is used as the rod index, first the rod to lift and then the rod to
    // put on. moveData is filled by the call and is read after the move has succeeded.
    ASSERT_TRUE(board.MoveFromTo(steps[0].handTarget.x, steps[1].handTarget.x, moveData, rodType));
    EXPECT_TRUE(moveData.IsRodCompleted);
    EXPECT_TRUE(board.CanPlay());
    // The solver starts from the board after the taught move, so a move that leads into a dead end
    // would fail here.
    EXPECT_EQ(ColumnSortSolver::Solve(board).Outcome, ColumnSortSolver::Status::Solved);

    // The second level keeps the marks on for the whole level.
    ASSERT_TRUE(levels[1]->HasTutorial());
    ASSERT_EQ(levels[1]->TutorialSteps()->size(), 1u);
    EXPECT_EQ(levels[1]->TutorialSteps()->front().dynamicType, DynamicTutorialType::ColumnSortPossibleRods);

    // Each one-time explanation (boxes, veils) first shows on a level where it is the only new
    // thing, after the two teaching levels.
    std::size_t firstBoxes = levels.size();
    std::size_t firstVeil = levels.size();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ASSERT_NE(levels[i], nullptr);
        if (firstBoxes == levels.size() && HasOpenBoxes(*levels[i])) firstBoxes = i;
        if (firstVeil == levels.size() && HasVeil(*levels[i])) firstVeil = i;
    }
    ASSERT_LT(firstBoxes, levels.size());
    ASSERT_LT(firstVeil, levels.size());
    EXPECT_GE(firstBoxes, 2u);
    EXPECT_GE(firstVeil, 2u);
    // The first level with boxes has no veil and the first with a veil has no open boxes, so the
    // two cannot be the same level.
    EXPECT_FALSE(HasVeil(*levels[firstBoxes]));
    EXPECT_FALSE(HasOpenBoxes(*levels[firstVeil]));
    for (std::size_t i = 2; i < levels.size(); ++i) EXPECT_FALSE(levels[i]->HasTutorial()) << "level " << i + 1;
}

using ColumnSortBootedSequenceTest = test::BootSceneTest;

TEST_F(ColumnSortBootedSequenceTest, TheBootedGameServesTheShippedSequenceAsColumnSortsProgression) {
    Build();
    RunToMainMenu();
    const LevelSequenceData* sequence = ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetSequenceData(MiniGameType::ColumnSort);
    ASSERT_NE(sequence, nullptr);
    EXPECT_GE(sequence->Levels.size(), 30u);
    // The cast gives null for a level of another type as well as for a null result, so one check
    // covers both.
    const auto first = std::dynamic_pointer_cast<ColumnSortLevelData>(Find<JsonConfigService>().GetLevelData(0, *sequence, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->HasTutorial());
}

TEST_F(ColumnSortBootedSequenceTest, TheShippedLayoutsPlaceEveryRodOfEveryShippedLevel) {
    // Created before Build so that messages written during the boot are captured as well.
    engine::ConsoleCapture console;
    Build();
    RunToMainMenu();
    auto* layouts = ServiceLocator::Global().Get<ConfigService>().GetConfigSingleton<ColumnSortLayoutConfig>();
    ASSERT_NE(layouts, nullptr);
    const LevelSequenceData* sequence = ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetSequenceData(MiniGameType::ColumnSort);
    ASSERT_NE(sequence, nullptr);
    for (int i = 0; i < static_cast<int>(sequence->Levels.size()); ++i) {
        auto level = std::dynamic_pointer_cast<ColumnSortLevelData>(Find<JsonConfigService>().GetLevelData(i, *sequence, 0));
        ASSERT_NE(level, nullptr) << i;
        const int rods = static_cast<int>(level->Rods.size());
        // The layout is looked up by rod count together with the level's own layout id, and must
        // then have one place for each rod.
        PlatformLayoutConfig layout = layouts->GetLayout(rods, level->LayoutId);
        EXPECT_EQ(layout.RodsCount(), rods) << "level " << i + 1;
        EXPECT_GT(layout._cameraSize, 0);
    }
    // A matching count alone would not show that a lookup reported a problem, so the captured
    // console is searched for both titles after the last level.
    EXPECT_FALSE(console.Contains(ColumnSortLayoutConfig::LayoutMissingTitle));
    EXPECT_FALSE(console.Contains(ColumnSortLayoutConfig::LayoutMismatchTitle));
}

}  // namespace
}  // namespace parlor::columnsort
