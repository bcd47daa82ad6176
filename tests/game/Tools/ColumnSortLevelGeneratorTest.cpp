/*
 * Checks the column-sort level tools from scoring a board to the files that ship. Small boards in
 * rod notation fix how difficulty is counted, and the same count then judges generated and shipped
 * levels, so a wrong count would mislead the later tests too. Generated levels are replayed from
 * their own proof, made again from the same seed and compared with the shipped files. The last
 * tests cover merging a new sequence into an old one and the text of moves and ids. The tests
 * share no state and need no order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ColumnSortDifficulty.h"
#include "ColumnSortLevelGenerator.h"
#include "ColumnSortLevelRecipe.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "support/ColumnSortReplay.h"
#include "support/RodNotation.h"
#include "support/ShippedAssets.h"
#include "support/ShippedSequenceCheck.h"

namespace parlor::columnsort {
namespace {

using test::RodNotation;

using test::ReadText;
using test::ShippedConfigs;

// One board, a string per rod, with the counts and the total score it must give. Counts and score
// are held apart so that a failure tells a miscount from a changed weight.
struct DifficultyCase {
    std::vector<std::string_view> rods;
    ColumnSortDifficulty expected;
    int score;
};

TEST(ColumnSortDifficultyTest, CountsWhatMakesABoardHardAndWeighsIt) {
    // A break is a pair of touching pieces of different colours: rrbb has one, and rgbw and wbgr
    // have three each, which makes the 6 of the last board. That board also has a veiled rod with
    // four empty slots, yet its EmptyRods is 1, so a veiled rod is no room either.
    const DifficultyCase cases[] = {
        {{"rrbb", "....", "...."}, {2, 1, 0, 0, 0, 2}, 12},
        // Hidden and veiled pieces count with their true colours; an empty frozen rod is no room.
        {{"rBgr", "Cg:bbg.", "F:....", "...."}, {3, 4, 1, 1, 1, 1}, 57},
        {{"rgbw", "wbgr", "Cr:....", "...."}, {4, 6, 0, 1, 0, 1}, 64},
    };
    for (const DifficultyCase& c : cases) {
        std::vector<RodData> rods;
        for (const auto text : c.rods) rods.push_back(RodNotation::Rod(text));
        const ColumnSortDifficulty d = ColumnSortDifficulty::Of(ColumnSortLevelModel(rods));
        SCOPED_TRACE(RodNotation::Describe(ColumnSortLevelModel(rods)));
        EXPECT_EQ(d.Colors, c.expected.Colors);
        EXPECT_EQ(d.Breaks, c.expected.Breaks);
        EXPECT_EQ(d.HiddenPieces, c.expected.HiddenPieces);
        EXPECT_EQ(d.VeiledRods, c.expected.VeiledRods);
        EXPECT_EQ(d.FrozenRods, c.expected.FrozenRods);
        EXPECT_EQ(d.EmptyRods, c.expected.EmptyRods);
        EXPECT_EQ(d.Score(), c.score);
    }
}

TEST(ColumnSortLevelGeneratorTest, ALevelHasWhatItsRecipeAsksForIsSeededAndItsProofWins) {
    const ColumnSortLevelGenerator generator(ColumnSortLevelGenerator::Shipped());
    for (const ColumnSortLevelRecipe recipe : {ColumnSortLevelRecipe{4, 2, 0, 0, 0}, ColumnSortLevelRecipe{6, 2, 4, 0, 0},
                                               ColumnSortLevelRecipe{7, 2, 3, 2, 1}, ColumnSortLevelRecipe{9, 1, 2, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << recipe.Colors << " colours, " << recipe.EmptyRods << " empty, " << recipe.HiddenPieces
                                        << " hidden, " << recipe.VeiledRods << " veiled, " << recipe.FrozenRods << " frozen");
        std::optional<GeneratedColumnSortLevel> level;
        int seed = 100;
        // A seed may give no level, so up to 300 are tried, 100 to 399. The increment still runs
        // after the try that succeeds, which leaves seed one past the one that worked: a hit at
        // 100 ends with seed at 101.
        for (; seed < 400 && !level; ++seed) level = generator.Generate(recipe, seed, 5);
        ASSERT_TRUE(level.has_value());

        const ColumnSortLevelModel board = ColumnSortLevelModel::CreateForLevel(*level->Level, true);
        const ColumnSortDifficulty d = ColumnSortDifficulty::Of(board);
        // The counts must match the recipe exactly; a level that comes close is not enough. They
        // are taken from the board that the level data builds, not from anything the generator
        // reports.
        EXPECT_EQ(d.Colors, recipe.Colors);
        EXPECT_EQ(d.HiddenPieces, recipe.HiddenPieces);
        EXPECT_EQ(d.VeiledRods, recipe.VeiledRods);
        EXPECT_EQ(d.FrozenRods, recipe.FrozenRods);
        EXPECT_EQ(d.EmptyRods, recipe.EmptyRods);
        EXPECT_EQ(level->Difficulty, d.Score());
        // The replay answers with an empty string when the proof wins; otherwise its text shows up
        // in the failure message.
        EXPECT_EQ(test::ReplayToWin(board, level->Proof.Moves), "");

        // Steps back over the loop's last increment to reach the seed that worked. With seed
        // itself the call would build another level, or none.
        const auto again = generator.Generate(recipe, seed - 1, 5);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->Level->ToJsonText(), level->Level->ToJsonText());
    }
}

TEST(ColumnSortLevelGeneratorTest, TheShippedFilesAreWhatTheGeneratorMakes) {
    // The first levels are enough to catch a hand edit or a generator change left unshipped.
    const auto levels = ColumnSortLevelGenerator(ColumnSortLevelGenerator::Shipped()).GenerateSequence(10);
    for (const GeneratedColumnSortLevel& level : levels) {
        const std::string id = level.Level->LevelGuid().ToString('D');
        // The files must match character for character, including the indentation and the single
        // newline at the end, so even a change that only touches the JSON layout needs the files
        // generated again.
        EXPECT_EQ(ReadText(ShippedConfigs / "ColumnSort" / ("ColumnSort_" + id + ".json")), level.Level->ToJsonText(2) + "\n") << id;
    }
}

TEST(ColumnSortLevelGeneratorTest, ShippedNormalLevelsNeverGetEasierAndEachTakesItsRecipesLabel) {
    const auto recipes = ColumnSortLevelRecipe::Sequence();
    // The callback works the score out again from the level's JSON, through the same model and
    // count as above, so a level is judged by its board and not by a number stored beside it.
    test::ExpectShippedSequenceFollowsRecipes("ColumnSort", recipes, [](const nlohmann::json& json) {
        ColumnSortLevelData level;
        level.ReadJson(json);
        return ColumnSortDifficulty::Of(ColumnSortLevelModel::CreateForLevel(level, true)).Score();
    });
}

TEST(ColumnSortLevelGeneratorTest, ANewSequenceListsTheGeneratedLevelsThenKeepsTheHandMadeOnes) {
    const auto levels = ColumnSortLevelGenerator(ColumnSortLevelGenerator::Shipped()).GenerateSequence(3);
    const Guid handMade = Guid::Parse("5c0d1e2f-3a4b-4c5d-8e6f-7a8b9c0d1e01");
    LevelSequenceData previous;
    // An old generated level 3, since dropped or renumbered, goes; the hand-made one stays.
    previous.Levels = {LevelSequenceEntry(ColumnSortLevelGenerator::LevelId(7), MiniGameType::ColumnSort, false, LevelDifficulty::Normal),
                       LevelSequenceEntry(handMade, MiniGameType::ColumnSort, false, LevelDifficulty::Hard)};

    const LevelSequenceData sequence = ColumnSortLevelGenerator::Sequence(levels, &previous);

    // Three generated levels and the hand-made one. LevelId(7) is not among the new ids 1 to 3, so
    // it goes because it is known as a generated id, not because a new level replaces it.
    ASSERT_EQ(sequence.Levels.size(), 4u);
    // Level numbers start at 1 and list positions at 0, hence the i + 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sequence.Levels[static_cast<std::size_t>(i)].Id(), ColumnSortLevelGenerator::LevelId(i + 1));
    EXPECT_EQ(sequence.Levels[3].Id(), handMade);
    // A kept entry brings its old label along; the merge must not reset it.
    EXPECT_EQ(sequence.Levels[3].Difficulty, LevelDifficulty::Hard);
    EXPECT_EQ(sequence.SequenceName, "ColumnSortLevelsSequence");
    EXPECT_EQ(sequence.LoopFromLevel, 4);
    // The old sequence is optional; without one only the generated levels are listed.
    EXPECT_EQ(ColumnSortLevelGenerator::Sequence(levels).Levels.size(), 3u);
}

TEST(ColumnSortLevelGeneratorTest, MovesAreWrittenAsFromToPairsAndGeneratedIdsAreKnownAgain) {
    EXPECT_EQ(ColumnSortLevelGenerator::MovesText({{0, 2}, {11, 3}}), "0>2 11>3");
    EXPECT_EQ(ColumnSortLevelGenerator::MovesText({}), "");
    EXPECT_TRUE(ColumnSortLevelGenerator::IsGeneratedId(ColumnSortLevelGenerator::LevelId(41)));
    // 4 and 40 would share an id if the number were filled up with zeros on the right.
    EXPECT_NE(ColumnSortLevelGenerator::LevelId(4), ColumnSortLevelGenerator::LevelId(40));
    EXPECT_FALSE(ColumnSortLevelGenerator::IsGeneratedId(Guid::Parse("5c0d1e2f-3a4b-4c5d-8e6f-7a8b9c0d1e01")));
}

}  // namespace
}  // namespace parlor::columnsort
