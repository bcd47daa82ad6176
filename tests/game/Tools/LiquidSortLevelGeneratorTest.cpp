/*
 * Checks the liquid-sort generator against the game's own rules. Difficulty is first tested on
 * boards written as text, then used to judge generated levels and the shipped ones. A level
 * becomes a board through LiquidSortBoard::FromLevel, which either gives a board or fills in a
 * reason, and a proof is then poured step by step on that board. Other tests compare generated
 * text with the shipped files, recipe labels with the game manager's rule, and a merged sequence
 * with the levels it should keep.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameManager.h"
#include "LiquidSortBoard.h"
#include "LiquidSortDifficulty.h"
#include "LiquidSortLevelGenerator.h"
#include "LiquidSortLevelRecipe.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortBoardText.h"
#include "support/ShippedAssets.h"
#include "support/ShippedSequenceCheck.h"

namespace parlor::liquidsort {
namespace {

using parlor::test::ReadText;
using parlor::test::ShippedConfigs;

// Plays the pours on the board by the rules; empty when the last one wins.
std::string ReplayToWin(LiquidSortBoard board, const std::vector<LiquidSortSolver::Move>& moves) {
    // The board is a copy, so the caller's board keeps its starting state.
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Asked before each pour, so a proof with pours left over after the win fails, as does one
        // that runs on from a lost board. Pours are numbered from 0 in the messages.
        if (board.IsLevelSolved() || board.IsLevelFailed()) return "the level ended before pour " + std::to_string(i);
        if (!board.Pour(moves[i].From, moves[i].To)) return "pour " + std::to_string(i) + " refused";
    }
    // With no pours at all, the answer depends only on whether the board starts solved.
    return board.IsLevelSolved() ? std::string() : std::string("not solved after the last pour");
}

TEST(LiquidSortDifficultyTest, CountsWhatMakesABoardHardAndWeighsIt) {
    struct Case {
        std::vector<std::string> bottles;
        LiquidSortDifficulty expected;
        int score;
    };
    // In the middle board aBca has three breaks, with the hidden B read as b, and the veiled bbc.
    // has one, which makes 4. Its sum is 62, while the same six counts score 57 in column sort, so
    // the two games do not share their weights even though the other two boards score alike.
    const Case cases[] = {
        {{"aabb", "....", "...."}, {2, 1, 0, 0, 0, 2}, 12},
        // Hidden and veiled units count in their true colours; a frozen or veiled empty bottle is no room.
        {{"aBca", "c:bbc.", "F:....", "...."}, {3, 4, 1, 1, 1, 1}, 30 + 8 + 4 + 12 + 8},
        {{"abcd", "dcba", "c:....", "...."}, {4, 6, 0, 1, 0, 1}, 64},
    };
    for (const Case& c : cases) {
        // Sets only the bottles and goes round FromLevel, so these counts do not depend on how a
        // level is loaded.
        LiquidSortBoard board;
        board.Bottles = test::Bottles(c.bottles);
        const LiquidSortDifficulty d = LiquidSortDifficulty::Of(board);
        SCOPED_TRACE(c.bottles[0]);
        EXPECT_EQ(d.Colors, c.expected.Colors);
        EXPECT_EQ(d.Breaks, c.expected.Breaks);
        EXPECT_EQ(d.HiddenUnits, c.expected.HiddenUnits);
        EXPECT_EQ(d.VeiledBottles, c.expected.VeiledBottles);
        EXPECT_EQ(d.FrozenBottles, c.expected.FrozenBottles);
        EXPECT_EQ(d.EmptyBottles, c.expected.EmptyBottles);
        EXPECT_EQ(d.Score(), c.score);
    }
}

TEST(LiquidSortLevelGeneratorTest, ALevelHasWhatItsRecipeAsksForIsSeededAndItsProofWins) {
    const LiquidSortLevelGenerator generator(LiquidSortLevelGenerator::Shipped());
    for (const LiquidSortLevelRecipe recipe : {LiquidSortLevelRecipe{4, 2, 0, 0, 0}, LiquidSortLevelRecipe{6, 2, 4, 0, 0},
                                               LiquidSortLevelRecipe{7, 2, 3, 1, 1}, LiquidSortLevelRecipe{8, 2, 2, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << recipe.Colors << " colours, " << recipe.HiddenUnits << " hidden, " << recipe.VeiledBottles
                                        << " veiled, " << recipe.FrozenBottles << " frozen");
        std::optional<GeneratedLiquidSortLevel> level;
        int seed = 100;
        // Tries seeds until one gives a level. The increment runs once more after the hit, so a
        // level found at seed 103 leaves seed at 104, and the repeat below uses seed - 1.
        for (; seed < 400 && !level; ++seed) level = generator.Generate(recipe, seed, 5);
        ASSERT_TRUE(level.has_value());

        std::string reason;
        const std::optional<LiquidSortBoard> board = LiquidSortBoard::FromLevel(*level->Level, reason);
        // Stops here when the level does not load, as the lines below read the board; the reason
        // says what was refused.
        ASSERT_TRUE(board.has_value()) << reason;
        const LiquidSortDifficulty d = LiquidSortDifficulty::Of(*board);
        EXPECT_EQ(d.Colors, recipe.Colors);
        EXPECT_EQ(d.HiddenUnits, recipe.HiddenUnits);
        EXPECT_EQ(d.VeiledBottles, recipe.VeiledBottles);
        EXPECT_EQ(d.FrozenBottles, recipe.FrozenBottles);
        EXPECT_EQ(d.EmptyBottles, recipe.EmptyBottles);
        // The difficulty the generator reports must be the score of the finished board, so it
        // cannot be a figure from an earlier stage.
        EXPECT_EQ(level->Difficulty, d.Score());
        EXPECT_FALSE(level->Level->LayoutId.empty()) << "the rows are the level's own";
        EXPECT_EQ(ReplayToWin(*board, level->Proof.Moves), "");

        const auto again = generator.Generate(recipe, seed - 1, 5);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->Level->ToJsonText(), level->Level->ToJsonText());
        // The moves are compared apart from the level text, so the solver too must give the same
        // answer each time, not merely some winning line.
        EXPECT_EQ(again->Proof.Moves, level->Proof.Moves);
    }
}

TEST(LiquidSortLevelGeneratorTest, TheShippedFilesAreWhatTheGeneratorMakes) {
    const auto levels = LiquidSortLevelGenerator(LiquidSortLevelGenerator::Shipped()).GenerateSequence(10);
    for (const GeneratedLiquidSortLevel& level : levels) {
        const std::string id = level.Level->LevelGuid().ToString('D');
        // An exact text match: a change in the generator, the level format or the recipes of these
        // first ten levels shows up here until the files are written again.
        EXPECT_EQ(ReadText(ShippedConfigs / "LiquidSort" / ("LiquidSort_" + id + ".json")), level.Level->ToJsonText(2) + "\n") << id;
    }
}

TEST(LiquidSortLevelGeneratorTest, ShippedNormalLevelsNeverGetEasierAndEachLabelIsTheGamesDifficultyRule) {
    const auto recipes = LiquidSortLevelRecipe::Sequence();
    // A recipe list that came out short would otherwise let the loop below pass with little or
    // nothing checked.
    ASSERT_GE(recipes.size(), 30u);
    // The game's rule takes a level index that starts at 0, while the message prints the number
    // from 1: index 0 is reported as level 1.
    for (std::size_t i = 0; i < recipes.size(); ++i)
        EXPECT_EQ(recipes[i].Label, LiquidSortGameManager::CalculateDifficulty(static_cast<std::int32_t>(i))) << "level " << i + 1;
    parlor::test::ExpectShippedSequenceFollowsRecipes("LiquidSort", recipes, [](const nlohmann::json& json) {
        LiquidSortLevelData level;
        level.ReadJson(json);
        std::string reason;
        const std::optional<LiquidSortBoard> board = LiquidSortBoard::FromLevel(level, reason);
        // The callback returns a score, and the ASSERT macros work only in functions that return
        // nothing. So a refused board is recorded as a failure here and the next line returns 0
        // rather than reading a board that is not there.
        EXPECT_TRUE(board.has_value()) << reason;
        return board ? LiquidSortDifficulty::Of(*board).Score() : 0;
    });
}

TEST(LiquidSortLevelGeneratorTest, ANewSequenceListsTheGeneratedLevelsThenKeepsTheHandMadeOnes) {
    const auto levels = LiquidSortLevelGenerator(LiquidSortLevelGenerator::Shipped()).GenerateSequence(3);
    const Guid handMade = Guid::Parse("5c0d1e2f-3a4b-4c5d-8e6f-7a8b9c0d1e01");
    LevelSequenceData previous;
    // LevelId(7) lies outside the three new levels, so it can drop out only by being known as a
    // generated id; the hand-made id must survive.
    previous.Levels = {LevelSequenceEntry(LiquidSortLevelGenerator::LevelId(7), MiniGameType::LiquidSort, false, LevelDifficulty::Normal),
                       LevelSequenceEntry(handMade, MiniGameType::LiquidSort, false, LevelDifficulty::Hard)};
    const LevelSequenceData sequence = LiquidSortLevelGenerator::Sequence(levels, &previous);
    ASSERT_EQ(sequence.Levels.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sequence.Levels[static_cast<std::size_t>(i)].Id(), LiquidSortLevelGenerator::LevelId(i + 1));
    EXPECT_EQ(sequence.Levels[3].Id(), handMade);
    EXPECT_EQ(sequence.SequenceName, "LiquidSortLevelsSequence");
    EXPECT_EQ(LiquidSortLevelGenerator::MovesText({{0, 2}, {11, 3}}), "0>2 11>3");
    EXPECT_TRUE(LiquidSortLevelGenerator::IsGeneratedId(LiquidSortLevelGenerator::LevelId(41)));
    EXPECT_FALSE(LiquidSortLevelGenerator::IsGeneratedId(handMade));
}

TEST(LiquidSortBoardFromLevelTest, TheGamesSetUpRefusesWhatItWouldRefuseAndFillsTheRest) {
    LiquidSortLevelData level(Guid::NewGuid());
    level.SetSeed(7);
    using columnsort::RodData;
    using columnsort::RodElement;
    // A piece whose colour is left open, for the game's set-up to choose.
    const RodElement random{columnsort::RodElementType::Item, {columnsort::RodItem::Donut, columnsort::RodItemColor::Random}};
    // Two full bottles and an empty one, each with four slots. The eight open units fill two
    // bottles exactly, so the set-up has to settle on 8 / 4 = 2 colours, which is what the
    // difficulty count is checked for.
    level.Rods = {RodData(columnsort::RodType::Normal, {}, {random, random, random, random}),
                  RodData(columnsort::RodType::Normal, {}, {random, random, random, random}), RodData(columnsort::RodType::Normal, {}, {{}, {}, {}, {}})};
    // Two bottles on the first platform and one on the second; together they account for the three
    // rods above.
    level.LayoutId = "2;1";
    std::string reason;
    const std::optional<LiquidSortBoard> board = LiquidSortBoard::FromLevel(level, reason);
    ASSERT_TRUE(board.has_value()) << reason;
    EXPECT_EQ(board->PlatformSizes, (std::vector<int>{2, 1}));
    EXPECT_EQ(LiquidSortDifficulty::Of(*board).Colors, 2);

    // Changes one thing on a level that has just loaded, so the refusal can only come from the
    // bottle's size.
    level.Rods[2].Items.pop_back();  // a bottle of three beside bottles of four
    EXPECT_FALSE(LiquidSortBoard::FromLevel(level, reason).has_value());
    // Looks for the telling words only, so the rest of the sentence may change.
    EXPECT_NE(reason.find("share one capacity"), std::string::npos) << reason;
}

}  // namespace
}  // namespace parlor::liquidsort
