/*
 * Checks the solver, the level generator and the shipped level files of ArrowsAway against one
 * another. The solver is first tried on small boards with known answers and compared with a
 * separate tap search on random ones. Its launch orders are then played on the shipped levels
 * through the tap command, and its results feed the difficulty by which the order of the sequence
 * is judged. The remaining tests cover the tutorial at the start and its survival when the
 * sequence is written again.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Extensions/LevelSequenceDataExtensions.h"
#include "Game/Core/GameLevelTypes.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Core/TutorialLevelBundleData.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelValidator.h"
#include "Game/Minigames/ArrowsAway/Models/ARAGridBuilder.h"
#include "Services/JsonConfigService/LevelTypeMap.h"
#include "game/Game/Minigames/ArrowsAway/ARALevelFixture.h"
#include "support/ShippedAssets.h"
#include "support/ShippedSequenceCheck.h"
#include "tools/arrowsaway/ARALevelGenerator.h"
#include "tools/arrowsaway/ARALevelRecipe.h"
#include "tools/arrowsaway/ARASolver.h"
#include "tools/arrowsaway/ARATapSearch.h"

namespace parlor::arrowsaway {
namespace {

using parlor::test::ReadText;
using parlor::test::ShippedConfigs;
using test::MakeLevel;

// The shipped sequence's levels, read as the game reads them.
std::vector<std::shared_ptr<ARALevelData>> ShippedLevels() {
    LevelTypeMap map;
    GameLevelTypes::RegisterAll(map);
    const auto sequence = nlohmann::json::parse(ReadText(ShippedConfigs / "Sequences/ARALevelsSequence.json"));
    std::vector<std::shared_ptr<ARALevelData>> levels;
    for (const auto& entry : sequence.at("levels")) {
        // The sequence holds only references: the uuid of an entry names the file with the level
        // itself. The result keeps the order of the entries.
        const auto json = nlohmann::json::parse(ReadText(ShippedConfigs / "ArrowsAway" / ("ArrowsAway_" + entry.at("uuid").get<std::string>() + ".json")));
        // The cast gives null for a level of another type, which is why the test that plays the
        // levels checks each pointer first.
        levels.push_back(std::dynamic_pointer_cast<ARALevelData>(map.Find(MiniGameType::ArrowsAway)->Read(json)));
    }
    return levels;
}

// The cells of an arrow are listed from the head, and it points from its second cell towards the
// first: {1, 0}, {0, 0} has its head at (1, 0) and points right.
TEST(ARASolverTest, ACycleOrASelfBlockedArrowIsUnsolvableAndNamedAnOrderOtherwise) {
    // Arrow 0 points right at arrow 1, which points left at arrow 0.
    const auto cycle = ARASolver::Solve(*MakeLevel(4, 1, {{{1, 0}, {0, 0}}, {{2, 0}, {3, 0}}}));
    EXPECT_EQ(cycle.Outcome, ARASolver::Status::Unsolvable);
    EXPECT_EQ(cycle.Culprits, (std::vector<int>{0, 1}));
    // The text repeats the first arrow at the end to close the loop, while the culprits list each
    // arrow once.
    EXPECT_EQ(cycle.Reason, "arrows block each other in a cycle: 0 -> 1 -> 0");
    // Head (1, 1) pointing up into its own tail at (1, 2); arrow 1 waits for it.
    const auto self = ARASolver::Solve(*MakeLevel(3, 4, {{{1, 1}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}}, {{2, 1}, {2, 2}}}));
    EXPECT_EQ(self.Outcome, ARASolver::Status::Unsolvable);
    // Just the arrow that blocks itself is named, although the board holds two.
    EXPECT_EQ(self.Culprits, (std::vector<int>{0}));
    EXPECT_EQ(self.Reason, "arrow 0 points into its own body");
    const auto wall = ARASolver::Solve(*test::WallLevel());
    EXPECT_EQ(wall.Outcome, ARASolver::Status::Solved);
    // Only one arrow can leave at the start, so the order has to begin with it, here arrow 3.
    EXPECT_EQ(ARALevelGenerator::MovesText(wall.Moves), "3 0 1 2");
    EXPECT_EQ(wall.Depth, 2);
    EXPECT_EQ(wall.FreeAtStart, 1);
    EXPECT_EQ(ARATapSearch::Solve(*test::WallLevel(), 1).Outcome, ARASolver::Status::Unknown) << "a budget spent answers unknown";
}

TEST(ARASolverTest, TheTapSearchAgreesWithTheSolverOnRandomSmallBoards) {
    // The fixed seed repeats the same random numbers on every run, so a board that fails can be
    // found again by its index.
    std::mt19937 random(94);
    int unsolvable = 0;
    for (int board = 0; board < 200; ++board) {
        SCOPED_TRACE(board);
        const auto level = test::RandomWalkLevel(random, 5);
        // Both searches are compared on valid levels only; a disagreement over a malformed board
        // would say nothing about them.
        ASSERT_TRUE(ARALevelValidator::Validate(*level).empty());
        const auto exact = ARASolver::Solve(*level);
        // The budget of 1,048,576 has to suffice for every board. An unknown answer is ruled out
        // first, because it neither confirms nor contradicts the solver.
        const auto searched = ARATapSearch::Solve(*level, 1 << 20);
        ASSERT_NE(searched.Outcome, ARASolver::Status::Unknown);
        EXPECT_EQ(searched.Outcome, exact.Outcome);
        unsolvable += exact.Outcome == ARASolver::Status::Unsolvable ? 1 : 0;
    }
    // Agreement means little if all boards have the same answer. Of the 200, between 21 and 179
    // must be unsolvable.
    EXPECT_GT(unsolvable, 20) << "the boards test both answers";
    EXPECT_LT(unsolvable, 180);
}

TEST(ARALevelGeneratorTest, TheGeneratorIsDeterministicUnderItsSeed) {
    const ARALevelGenerator generator(ARALevelGenerator::Shipped());
    // The tenth recipe, as counting starts at 0.
    const auto recipe = ARALevelRecipe::Sequence()[9];
    const auto first = generator.Generate(recipe, 555, 10);
    // Runs on the same generator object, so the first call must not leave anything behind that
    // changes the second.
    const auto second = generator.Generate(recipe, 555, 10);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Level->ToJsonText(2), second->Level->ToJsonText(2));
    // A seed only one higher must already give a different level; otherwise the equality above
    // could come from a generator that ignores its seed.
    const auto other = generator.Generate(recipe, 556, 10);
    ASSERT_TRUE(other);
    EXPECT_NE(first->Level->ToJsonText(2), other->Level->ToJsonText(2));
}

// Adds nothing to its base. The suite takes its name from the fixture class, so a suite of its own
// needs a class of its own.
class ARAShippedLevelsTest : public test::ARALevelTest {};

TEST_F(ARAShippedLevelsTest, EveryShippedLevelIsProvenAndItsLaunchOrderWinsThroughTheTapCommand) {
    StartArrows();
    const auto levels = ShippedLevels();
    ASSERT_GE(levels.size(), 30u);
    int timed = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        ASSERT_NE(levels[i], nullptr);
        // The solver supplies the moves that are played below, so a level without a solution stops
        // the test here with the solver's reason.
        const auto proof = ARASolver::Solve(*levels[i]);
        ASSERT_EQ(proof.Outcome, ARASolver::Status::Solved) << proof.Reason;
        timed += levels[i]->TimeLimit > 0 ? 1 : 0;
        const auto level = SetUpLevel(levels[i]);
        for (const auto& move : proof.Moves) {
            // The check is asked before the tap, so a wrong order is reported with the arrow that
            // was still blocked at that point.
            const auto status = Check(Tap(move.Arrow));
            ASSERT_FALSE(status->IsBlocked) << "arrow " << move.Arrow;
            ASSERT_TRUE(TapArrow(move.Arrow).ran);
        }
        EXPECT_TRUE(level->IsLevelSolved());
        // Winning is not enough: no tap in the proven order may cost an attempt.
        EXPECT_EQ(level->AttemptsLeft, level->AttemptsTotal);
    }
    // A limit of 0 counts as untimed. At least three levels must have one, so the sequence cannot
    // lose its timed levels unnoticed.
    EXPECT_GE(timed, 3);
}

TEST(ARAShippedSequenceTest, NormalLevelsNeverGetEasierAndTheFirstLevelTeachesTheTapThenThePinch) {
    const auto recipes = ARALevelRecipe::Sequence();
    // The difficulty is worked out again from the level file, by reading and solving it, and is
    // not taken from a stored value.
    parlor::test::ExpectShippedSequenceFollowsRecipes("ArrowsAway", "ARALevelsSequence", recipes, [](const nlohmann::json& json) {
        ARALevelData level;
        level.ReadJson(json);
        return ARALevelGenerator::Difficulty(level, ARASolver::Solve(level));
    });
    const auto levels = ShippedLevels();
    const auto& steps = levels.front()->TutorialSteps();
    ASSERT_TRUE(steps && steps->size() >= 2);
    const TutorialStep& tap = steps->front();
    EXPECT_TRUE(tap.enableHand);
    EXPECT_EQ(tap.dynamicType, DynamicTutorialType::None);
    const auto grid = ARAGridBuilder::Build(*levels.front());
    const auto pointed = grid->ArrowAt({tap.handTarget.x, tap.handTarget.y});
    // An arrow on the cell is only the first condition: the cell must also be the arrow's own
    // Position, and nothing may block it, so that the tap the hand shows can launch it.
    ASSERT_NE(pointed, nullptr);
    EXPECT_EQ(pointed->Position, (Vector2Int{tap.handTarget.x, tap.handTarget.y})) << "the hand is on a head";
    EXPECT_FALSE(grid->TryGetBlockingArrow(pointed)) << "of a free arrow";
    // The search begins after the first step, so a pinch counts only if it comes later than the
    // tap.
    EXPECT_TRUE(std::ranges::any_of(steps->begin() + 1, steps->end(),
                                    [](const TutorialStep& step) { return step.dynamicType == DynamicTutorialType::ARAPinch; }));
    // Larger grids come after the first level.
    for (std::size_t i = 1; i < levels.size(); ++i)
        EXPECT_GE(levels[i]->XSize * levels[i]->YSize, levels.front()->XSize * levels.front()->YSize);
}

// The sequence opens on a tutorial bundle of three (two reward-less levels and the level that
// closes it); the tool writing the sequence again over the shipped file keeps it.
TEST(ARAShippedSequenceTest, TheOpeningTutorialBundleSurvivesTheToolWritingTheSequenceAgain) {
    const LevelSequenceData shipped = nlohmann::json::parse(ReadText(ShippedConfigs / "Sequences/ARALevelsSequence.json")).get<LevelSequenceData>();
    // Gives the size of the bundle around an index, or 0 outside of any. A bundle of three at the
    // start therefore reads 3, 3, 3, 0.
    const auto bundleAt = [](const LevelSequenceData& sequence, int index) {
        TutorialLevelBundleData bundle;
        return LevelSequenceDataExtensions::TryGetTutorialBundleData(&sequence, index, bundle) ? bundle.TotalLevelsInBundle : 0;
    };
    std::vector<GeneratedARALevel> generated;
    // Only the levels are real. Empty moves and fixed difficulty values will do, since the checks
    // look at nothing but the bundle and the reward.
    for (const auto& level : ShippedLevels()) generated.push_back({level, {}, 0, LevelDifficulty::Normal});
    const LevelSequenceData again = ARALevelGenerator::Sequence(generated, &shipped);
    // The shipped file goes through the same checks as the rewritten one, so a bundle missing from
    // the file is not blamed on the tool.
    for (const LevelSequenceData* sequence : {&shipped, &again}) {
        // Index 3, the first level after the bundle, is read below, so four levels are needed.
        ASSERT_GE(sequence->Levels.size(), 4u);
        EXPECT_EQ((std::vector<int>{bundleAt(*sequence, 0), bundleAt(*sequence, 1), bundleAt(*sequence, 2), bundleAt(*sequence, 3)}),
                  (std::vector<int>{3, 3, 3, 0}));
        EXPECT_FALSE(sequence->Levels[2].SkipReward) << "the closing level pays";
    }
    // With no earlier sequence to take it from, the tool must not invent a bundle.
    const LevelSequenceData fresh = ARALevelGenerator::Sequence(generated, nullptr);
    EXPECT_EQ(bundleAt(fresh, 0), 0) << "a first run has no bundle to keep";
}

}  // namespace
}  // namespace parlor::arrowsaway
