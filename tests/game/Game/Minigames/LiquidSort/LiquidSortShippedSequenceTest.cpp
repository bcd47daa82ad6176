/*
 * Boots the game, reads the liquid sort sequence with its levels and holds them to what a player
 * will meet: each level can be won, fits the screen, shows the right difficulty and introduces its
 * obstacles one by one. SetUp fills the sequence and the level list before each test. Most tests
 * examine those levels as read, while the play-through starts each one by command and inspects the
 * resulting container, because the start may alter colours. That test depends on playing in
 * sequence order, since a win is what moves progress to the next level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameManager.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBoardFit.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "LiquidSortBoard.h"
#include "LiquidSortSolver.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "support/BootSceneFixture.h"
#include "support/ShippedSequenceLevels.h"
#include "support/LiquidSortReplay.h"
#include "support/RodLevelObstacles.h"
#include "support/TestPaths.h"
#include "Ui/Hud/GameMenuScreen.h"

namespace parlor::liquidsort {
namespace {

using columnsort::RodType;

// The shipped liquid-sort sequence as the booted game serves it.
class LiquidSortShippedSequenceTest : public parlor::test::BootSceneTest {
protected:
    // Booting comes first because the locator and the services are asked right after it. A fatal
    // failure here keeps the test body from running, so the tests can use the sequence pointer
    // without checking it again.
    void SetUp() override {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        sequence = ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetSequenceData(MiniGameType::LiquidSort);
        ASSERT_NE(sequence, nullptr);
        levels = ::parlor::test::ReadSequenceLevels<LiquidSortLevelData>(Find<JsonConfigService>(), *sequence);
    }
    std::shared_ptr<GameMetaModelContainer> Meta() { return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }

    // Not owned here; it points into data held by the progression provider.
    const LevelSequenceData* sequence = nullptr;
    std::vector<std::shared_ptr<LiquidSortLevelData>> levels;
};

// One long play-through in which each level is started, solved by the solver and then won by
// replaying that solution through the real commands. This ties the solver's rules to the game's: a
// solution the commands reject fails as well.
TEST_F(LiquidSortShippedSequenceTest, EveryLevelIsProvenSolvableAndItsSolutionWinsThroughTheMoveCommand) {
    // Keeps the loop from passing on an empty or badly shortened sequence.
    ASSERT_GE(levels.size(), 30u);
    auto& commands = Find<CommandService>();
    auto& progression = *Meta()->LevelProgressionModel.GetMinigameProgression(MiniGameType::LiquidSort);
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        // Fatal, because after a missed advance the start command would serve another level than
        // the one named in the messages.
        ASSERT_EQ(progression.CurrentLevelIndex, i) << "each win advances to the next level";
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::LiquidSort);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
        const auto level = Find<IModelContainerService>().GetContainer<LiquidSortModelContainer>();
        ASSERT_NE(level, nullptr);

        // The level as the start set it up, colour variant included.
        const LiquidSortSolver::Result result = LiquidSortSolver::Solve(LiquidSortBoard::FromContainer(*level));
        // Comparing the name instead of the enum value makes a failure print a readable word.
        ASSERT_EQ(LiquidSortSolver::StatusName(result.Outcome), "solved");
        // A board that is solved from the start would also count as solved, but with no moves.
        EXPECT_FALSE(result.Moves.empty());
        // The replay answers with a text, and an empty one means that it went through.
        EXPECT_EQ(parlor::test::ReplayThroughCommands(commands, level, result.Moves), "");
        EXPECT_EQ(Find<IModelContainerService>().GetContainer<LiquidSortModelContainer>(), nullptr) << "the win ended the level";
    }
}

// Every shipped level's rows, as the set-up lays them out and with the extra bottle added, stand
// inside the screen the HUD leaves free at 9:16, 9:19.5, 9:21 and on a 3:4 tablet: each bottle's
// glass, lifted as when picked, within the camera's view across and between the bars up.
TEST_F(LiquidSortShippedSequenceTest, EveryLevelsBottlesFitTheFreeScreenWithAndWithoutTheExtraBottle) {
    const auto* layout = Find<ConfigService>().GetConfigSingleton<LiquidSortLayoutConfig>();
    ASSERT_NE(layout, nullptr);
    constexpr float ItemWidth = 2.5f;  // the board's bottle width
    const LiquidSortBoardFit::BottleExtent glass = LiquidSortBoardFit::Glass();
    // Width divided by height: 9:21 is the narrowest at about 0.43, the tablet the widest at 0.75.
    const float aspects[] = {9.0f / 16, 9.0f / 19.5f, 9.0f / 21, 3.0f / 4};
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        std::string reason;
        const std::optional<LiquidSortBoard> board = LiquidSortBoard::FromLevel(*levels[static_cast<std::size_t>(i)], reason);
        ASSERT_TRUE(board.has_value()) << reason;
        // Asked with the level's own bottle count, layout id and seed, as the choice of rows
        // depends on all three.
        std::vector<int> rows = layout->GetLayout(static_cast<int>(board->Bottles.size()), levels[static_cast<std::size_t>(i)]->LayoutId,
                                                  levels[static_cast<std::size_t>(i)]->Seed())
                                    .Platforms();
        // The plain rows must be checked first, because the second pass adds the extra bottle to
        // the same vector.
        for (const bool extra : {false, true}) {
            if (extra) {
                // An index equal to the number of rows means that none has room, and the bottle
                // opens a row of its own.
                const int row = LiquidSortLayoutConfig::TryGetPlatformInÍdexForExtraRod(levels[static_cast<std::size_t>(i)]->LayoutId, rows);
                if (row < static_cast<int>(rows.size())) ++rows[static_cast<std::size_t>(row)];
                else rows.push_back(1);
            }
            for (const float aspect : aspects) {
                SCOPED_TRACE(testing::Message() << "level " << i + 1 << (extra ? " with the extra bottle" : "") << " at aspect " << aspect);
                const LiquidSortBoardFit::Screen screen =
                    LiquidSortBoardFit::FromCanvasMargins(aspect, GameMenuScreen::TopOffset, GameMenuScreen::BottomOffset);
                // The camera's width over the aspect is its height, and half of that is wanted: a
                // width of 18 at 9:16 gives 18 / (2 * 0.5625) = 16.
                const float halfHeight = LiquidSortBoardFit::BoardCameraWidth(*layout, rows, ItemWidth, screen) / (2 * aspect);
                // World y is 0 at the middle of the view and the fractions are of the full height,
                // hence the factor 2. With a half height of 16, a bar taking a tenth of the screen
                // leaves 16 * (1 - 0.2) = 12.8.
                const float top = halfHeight * (1 - 2 * screen.TopFraction), bottom = -halfHeight * (1 - 2 * screen.BottomFraction);
                const int count = static_cast<int>(rows.size());
                for (int r = 0; r < count; ++r) {
                    const int n = rows[static_cast<std::size_t>(r)];
                    const float y = layout->GetPlatformPosition(r, count).y, step = ItemWidth + layout->GetSpaceBetweenBottles(n);
                    for (int k = 0; k < n; ++k) {
                        // Centres the row on x = 0: four bottles stand at -1.5, -0.5, 0.5 and 1.5
                        // steps.
                        const float x = (static_cast<float>(k) - static_cast<float>(n - 1) / 2) * step;
                        EXPECT_LE(std::abs(x) + glass.HalfWidth, halfHeight * aspect) << "row " << r << " bottle " << k << " across";
                        EXPECT_LE(y + glass.Above, top) << "row " << r << " under the top bar";
                        EXPECT_GE(y - glass.Below, bottom) << "row " << r << " over the bottom bar";
                    }
                }
            }
        }
    }
}

TEST_F(LiquidSortShippedSequenceTest, EachEntryCarriesTheDifficultyItsLevelNumberGivesAlsoPastTheEnd) {
    // The HUD badge reads the entry, the backdrop the number: they must agree, on every pass.
    const int count = static_cast<int>(sequence->Levels.size());
    // Level numbers count from 1; a smaller value would make the loop length below longer than the
    // sequence.
    ASSERT_GE(sequence->LoopFromLevel, 1);
    // The repeated part has count - LoopFromLevel + 1 entries, so this covers the first pass and
    // three more. With 50 levels looping from 11 that is 40 entries, and the index runs from 0 to
    // 169.
    for (int index = 0; index < count + 3 * (count - sequence->LoopFromLevel + 1); ++index) {
        const StartMinigameCommand::Choice choice = StartMinigameCommand::ChooseSequenceIndex(*sequence, index);
        ASSERT_TRUE(choice.Refusal.empty()) << choice.Refusal;
        // Past the end the index keeps growing while the chosen entry falls back into the loop.
        // The two agree when the difficulty pattern fits the loop's length and starting point.
        EXPECT_EQ(sequence->Levels[static_cast<std::size_t>(choice.Index)].Difficulty, LiquidSortGameManager::CalculateDifficulty(index))
            << "level number " << index + 1 << " plays entry " << choice.Index + 1;
    }
}

// Compares the sequence with the folder in both directions, so a file nobody lists fails just like
// an entry without a file.
TEST_F(LiquidSortShippedSequenceTest, TheSequenceListsEveryShippedLevelFileOnce) {
    std::set<std::string> listed;
    for (const LevelSequenceEntry& entry : sequence->Levels) {
        EXPECT_EQ(entry.MiniGameType, MiniGameType::LiquidSort) << entry.UuidText();
        // The insert reports false when the name is already in the set, which catches an entry
        // listed twice.
        EXPECT_TRUE(listed.insert("LiquidSort_" + entry.UuidText() + ".json").second) << entry.UuidText();
    }
    std::set<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(PARLOR_ASSETS_DIR) / "StreamingAssets/Configs/LiquidSort"))
        if (file.path().extension() == ".json") files.insert(file.path().filename().string());
    EXPECT_EQ(files, listed);
}

// The game's set-up fills both games' boards from the level's seed: a seed the two share makes
// the same puzzle twice, so liquid sort's are its own.
TEST_F(LiquidSortShippedSequenceTest, NoLevelSharesItsSeedWithAColumnSortLevel) {
    const LevelSequenceData* columns = ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetSequenceData(MiniGameType::ColumnSort);
    ASSERT_NE(columns, nullptr);
    std::set<int> columnSeeds;
    for (int i = 0; i < static_cast<int>(columns->Levels.size()); ++i)
        if (const auto level = Find<JsonConfigService>().GetLevelData(i, *columns, 0)) columnSeeds.insert(level->Seed());
    // Levels that could not be read are skipped above, so this makes sure enough distinct seeds
    // were gathered for the comparison to mean something.
    ASSERT_GE(columnSeeds.size(), 30u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ASSERT_NE(levels[i], nullptr);
        EXPECT_FALSE(columnSeeds.contains(levels[i]->Seed())) << "liquid level " << i + 1 << ", seed " << levels[i]->Seed();
    }
}

// Follows the first tutorial on a real board, then checks that later levels carry no tutorial and
// in which order the obstacles first appear.
TEST_F(LiquidSortShippedSequenceTest, TheFirstLevelsTeachWhatTheTutorialShowsAndEachObstacleComesAloneFirst) {
    ASSERT_GE(levels.size(), 2u);
    for (const auto& level : levels) ASSERT_NE(level, nullptr);
    // The first level's blocking hand steps point at a pour the rules allow; it completes a bottle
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
    std::optional<LiquidSortBoard> board = LiquidSortBoard::FromLevel(*levels[0], reason);
    ASSERT_TRUE(board.has_value()) << reason;
    // The x of each hand target is a bottle index: the first step gives the bottle to pour from,
    // the second the one to pour into. Pour changes the board, so the two checks after it look at
    // the position the player is left with.
    ASSERT_TRUE(board->Pour(steps[0].handTarget.x, steps[1].handTarget.x));
    EXPECT_TRUE(board->Bottles[static_cast<std::size_t>(steps[1].handTarget.x)]->IsCompleted);
    EXPECT_EQ(LiquidSortSolver::Solve(*board).Outcome, LiquidSortSolver::Status::Solved);

    ASSERT_TRUE(levels[1]->HasTutorial());
    ASSERT_EQ(levels[1]->TutorialSteps()->size(), 1u);
    EXPECT_EQ(levels[1]->TutorialSteps()->front().dynamicType, DynamicTutorialType::ColumnSortPossibleRods);
    for (std::size_t i = 2; i < levels.size(); ++i) EXPECT_FALSE(levels[i]->HasTutorial()) << "level " << i + 1;

    // Hidden units, veils and frozen bottles each first come after the teaching levels, on a
    // level whose other obstacles the player has met already.
    const auto first = [&](auto has) {
        // Falls through to the number of levels when no level matches, an index that is never
        // valid.
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (has(*levels[i])) return i;
        return levels.size();
    };
    const std::size_t hidden = first([](const LiquidSortLevelData& l) { return parlor::test::HasOpenHiddenPieces(l); });
    const std::size_t veil = first([](const LiquidSortLevelData& l) { return parlor::test::HasRodOfType(l, RodType::Covered); });
    const std::size_t frozen = first([](const LiquidSortLevelData& l) { return parlor::test::HasRodOfType(l, RodType::Frozen); });
    // Together with the strict order below, this also proves that hidden units and veils occur at
    // all: a missing one would have the index levels.size(), which can't lie before frozen.
    ASSERT_LT(frozen, levels.size());
    // Indexes count from 0, so 2 is the third level, the first one after the two with a tutorial.
    EXPECT_GE(hidden, 2u);
    // Strictly less, because equal indexes would mean two obstacles making their first appearance
    // on the same level.
    EXPECT_LT(hidden, veil);
    EXPECT_LT(veil, frozen);
}

}  // namespace
}  // namespace parlor::liquidsort
