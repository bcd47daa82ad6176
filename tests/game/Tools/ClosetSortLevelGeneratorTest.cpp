/*
 * Tests how Closet Sort levels are scored, generated, written and put in sequence. Hand-made
 * shelves fix the counts and the score first, and the generator tests then use the same scoring to
 * compare a level with its recipe. Generated levels are replayed to a win, made again from their
 * seed and compared with the shipped files. The rest covers the shipped order of difficulty, the
 * merging of new levels into an existing sequence and the text forms of moves and ids.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClosetSortDifficulty.h"
#include "ClosetSortLevelGenerator.h"
#include "ClosetSortLevelRecipe.h"
#include "game/Game/Minigames/ClosetSort/ClosetSortBoardText.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "support/ClosetSortReplay.h"
#include "support/ShippedAssets.h"
#include "support/ShippedSequenceCheck.h"

namespace parlor::closetsort {
namespace {

using boardtext::Shelf;

using test::ReadText;
using test::ShippedConfigs;

TEST(ClosetSortDifficultyTest, CountsWhatMakesABoardHardAndWeighsIt) {
    struct Case {
        const char* name;
        std::vector<ShelfDto> shelves;
        ClosetSortDifficulty expected;
        int score;
    };
    // In the second case a letter is a box, so 1a2, 3.1, 22. and 33. hold nine items, three of
    // each kind. Empty cells come to 2 because the locked shelf's gap is left out, the column at x
    // = 0 is 3 high, and 22. and 33. are the pairs. Its score is 15 + 9 + 4 + 6 + 5 + 8 - 6 - 4 =
    // 37; the first case fits the same weights with 10 + 6 - 9 = 7.
    const Case cases[] = {
        {"one row of shelves", {Shelf(0, 0, "12."), Shelf(3, 0, "21."), Shelf(6, 0, "12.")}, {2, 2, 0, 0, 0, 1, 3, 0}, 7},
        // Boxes count with their kind; empty cells count only on ordinary shelves; the stack is
        // the tallest column of shelves.
        {"stacked, boxed and covered",
         {Shelf(0, 0, "1a2", ShelfType::Hidden), Shelf(0, 1, "3.1"), Shelf(0, 2, "22."), Shelf(3, 2, "33.", ShelfType::Locked)},
         {3, 3, 1, 1, 1, 3, 2, 2}, 5 * 3 + 3 * 3 + 4 + 6 + 5 + 8 - 6 - 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClosetSortDifficulty d = ClosetSortDifficulty::Of(ClosetSortLevelModel(c.shelves));
        EXPECT_EQ(d.Kinds, c.expected.Kinds);
        EXPECT_EQ(d.Triples, c.expected.Triples);
        EXPECT_EQ(d.Boxes, c.expected.Boxes);
        EXPECT_EQ(d.HiddenShelves, c.expected.HiddenShelves);
        EXPECT_EQ(d.LockedShelves, c.expected.LockedShelves);
        EXPECT_EQ(d.StackHeight, c.expected.StackHeight);
        EXPECT_EQ(d.EmptyCells, c.expected.EmptyCells);
        EXPECT_EQ(d.Pairs, c.expected.Pairs);
        EXPECT_EQ(d.Score(), c.score);
    }
}

TEST(ClosetSortLevelGeneratorTest, ALevelHasWhatItsRecipeAsksForIsSeededAndItsProofWins) {
    const ClosetSortLevelGenerator generator(ClosetSortLevelGenerator::Shipped());
    const ClosetSortLevelRecipe recipes[] = {{3, 5, 3, 3, 0, 0, 0, 2}, {3, 8, 5, 3, 3, 1, 0, 3}, {3, 9, 6, 6, 3, 1, 2, 4}};
    for (const ClosetSortLevelRecipe& recipe : recipes) {
        SCOPED_TRACE(testing::Message() << recipe.Shelves << " shelves, " << recipe.Kinds << " kinds, " << recipe.Boxes << " boxes, "
                                        << recipe.HiddenShelves << " curtained, " << recipe.LockedShelves << " glass");
        std::optional<GeneratedClosetSortLevel> level;
        // A success still runs ++seed, so a level made from 104 leaves 105 behind, and the repeat
        // further down asks for seed - 1.
        int seed = 100;
        for (; seed < 300 && !level; ++seed) level = generator.Generate(recipe, seed, 5);
        ASSERT_TRUE(level.has_value());

        const ClosetSortLevelModel board(level->Level->Shelves);
        const ClosetSortDifficulty d = ClosetSortDifficulty::Of(board);
        EXPECT_EQ(static_cast<int>(board.Shelves().size()), recipe.Shelves);
        EXPECT_EQ(d.Kinds, recipe.Kinds);
        EXPECT_EQ(d.Boxes, recipe.Boxes);
        EXPECT_EQ(d.HiddenShelves, recipe.HiddenShelves);
        EXPECT_EQ(d.LockedShelves, recipe.LockedShelves);
        EXPECT_EQ(d.EmptyCells, recipe.EmptyCells);
        // The recipe's stack is a ceiling, so a lower one is fine; the counts above have to match
        // to the number.
        EXPECT_LE(d.StackHeight, recipe.MaxStack);
        EXPECT_EQ(level->Difficulty, d.Score());
        // Every kind comes in whole triples, and no box stands where it could never open.
        std::map<GameItem, int> perKind;
        for (const ShelfModel& shelf : board.Shelves()) {
            // A shelf missing from the fall table counts as a bottom one, and that is where a box
            // is ruled out.
            const bool bottom = !board.FallTable().contains(shelf.Position());
            for (const ShelfElement& cell : shelf.Items()) {
                // Only empty cells are passed over, so a boxed item counts towards its kind's
                // triples.
                if (!cell.IsEmpty()) ++perKind[cell.Data.Id];
                if (bottom) {
                    EXPECT_NE(cell.Type, ShelfElementType::HiddenItem);
                }
            }
        }
        for (const auto& [kind, count] : perKind) EXPECT_EQ(count % 3, 0) << GameItemName(kind);
        EXPECT_EQ(test::ReplayClosetSortToWin(board, level->Proof.Moves), "");

        const auto again = generator.Generate(recipe, seed - 1, 5);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->Level->ToJsonText(), level->Level->ToJsonText());
    }
    EXPECT_THROW(generator.Generate({3, 2, 2, 3}, 1, 1), std::invalid_argument) << "fewer shelves than stacks";
    // Three shelves of three cells less 4 empty ones leave 5 items, which three does not divide.
    // The call must throw, not merely return no level as an unlucky seed does.
    EXPECT_THROW(generator.Generate({3, 3, 2, 4}, 1, 1), std::invalid_argument) << "items not in triples";
}

TEST(ClosetSortLevelGeneratorTest, TheShippedFilesAreWhatTheGeneratorMakes) {
    // The first levels are enough to catch a hand edit or a generator change left unshipped.
    const auto levels = ClosetSortLevelGenerator(ClosetSortLevelGenerator::Shipped()).GenerateSequence(10);
    for (const GeneratedClosetSortLevel& level : levels) {
        const std::string id = level.Level->LevelGuid().ToString('D');
        // The comparison is of whole texts, so indentation and the final newline count too;
        // ToJsonText does not supply that newline itself.
        EXPECT_EQ(ReadText(ShippedConfigs / "ClosetSort" / ("ClosetSort_" + id + ".json")), level.Level->ToJsonText(2) + "\n") << id;
    }
}

TEST(ClosetSortLevelGeneratorTest, ShippedNormalLevelsNeverGetEasierAndEachTakesItsRecipesLabel) {
    const auto recipes = ClosetSortLevelRecipe::Sequence();
    // Keeps a recipe list that has shrunk from passing on the few levels left.
    ASSERT_GE(recipes.size(), 30u);
    test::ExpectShippedSequenceFollowsRecipes("ClosetSort", recipes, [](const nlohmann::json& json) {
        ClosetSortLevelData level;
        level.ReadJson(json);
        return ClosetSortDifficulty::Of(ClosetSortLevelModel(level.Shelves)).Score();
    });
}

TEST(ClosetSortLevelGeneratorTest, ANewSequenceListsTheGeneratedLevelsThenKeepsTheHandMadeOnes) {
    const auto levels = ClosetSortLevelGenerator(ClosetSortLevelGenerator::Shipped()).GenerateSequence(3);
    const Guid handMade = Guid::Parse("5c0d1e2f-3a4b-4c5d-8e6f-7a8b9c0d1e02");
    LevelSequenceData previous;
    // Level 7 has a generated id but is not among the three new levels, so it must drop out, while
    // the hand-made one has to survive.
    previous.Levels = {LevelSequenceEntry(ClosetSortLevelGenerator::LevelId(7), MiniGameType::ClosetSort, false, LevelDifficulty::Normal),
                       LevelSequenceEntry(handMade, MiniGameType::ClosetSort, false, LevelDifficulty::Hard)};

    const LevelSequenceData sequence = ClosetSortLevelGenerator::Sequence(levels, &previous);

    // Three generated levels and one kept from before; level ids count from 1, the list from 0.
    ASSERT_EQ(sequence.Levels.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sequence.Levels[static_cast<std::size_t>(i)].Id(), ClosetSortLevelGenerator::LevelId(i + 1));
    EXPECT_EQ(sequence.Levels[3].Id(), handMade);
    EXPECT_EQ(sequence.SequenceName, "ClosetSortLevelsSequence");
    EXPECT_EQ(sequence.LoopFromLevel, 4);
}

TEST(ClosetSortLevelGeneratorTest, MovesAreWrittenAsShelfAndCellPairsAndGeneratedIdsAreKnownAgain) {
    // Each place is a shelf and a cell joined by a dot, so {0, 2} to {1, 1} reads 0.2>1.1, with a
    // space between moves.
    EXPECT_EQ(ClosetSortLevelGenerator::MovesText({{{0, 2}, {1, 1}}, {{11, 0}, {3, 2}}}), "0.2>1.1 11.0>3.2");
    EXPECT_EQ(ClosetSortLevelGenerator::MovesText({}), "");
    EXPECT_TRUE(ClosetSortLevelGenerator::IsGeneratedId(ClosetSortLevelGenerator::LevelId(41)));
    // A well-formed Guid is not enough to be taken for a generated one.
    EXPECT_FALSE(ClosetSortLevelGenerator::IsGeneratedId(Guid::Parse("c0150000-0000-4000-8000-000000000001")));
}

}  // namespace
}  // namespace parlor::closetsort
