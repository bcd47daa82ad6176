/*
 * Builds tile boards by hand and by generator, then checks their difficulty score, the solver's
 * verdict and the generated level files. The solver tests cover its three answers: solved with
 * moves, unsolvable after a full search, and unknown when the budget ends first. A generated level
 * stores tiles without icons, so the generator tests first let the game's own fill make the board
 * and then score it and replay the proof on it. That replay works only if the fill gives the same
 * icons each time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TileSortDifficulty.h"
#include "TileSortLevelGenerator.h"
#include "TileSortLevelRecipe.h"
#include "TileSortSolver.h"
#include "game/Game/Minigames/TileSort/TileSortBoardFixture.h"
#include "support/ShippedAssets.h"
#include "support/ShippedSequenceCheck.h"
#include "support/TileSortReplay.h"

namespace parlor::tilesort {
namespace {

using namespace boardfixture;
using test::ReadText;
using test::ShippedConfigs;

// Two piles whose top seven tiles are fourteen shapes: whatever is taken first, the tray fills
// with seven strangers. Many orders to try, none wins.
std::vector<TileData> TwoHopelessPiles() {
    // Pile 0 uses shapes 1 to 7 and pile 1 shapes 8 to 14. Layer 20 is the top: it gets shape 1 in
    // pile 0, layer 14 gets shape 7, and layer 13 starts again with 1. A shape therefore comes
    // back only after seven tiles of its pile are gone, by which time the tray is full. Each shape
    // still occurs three times, so the counts alone do not give the board away as hopeless.
    std::vector<TileData> tiles;
    for (int pile = 0; pile < 2; ++pile)
        for (int layer = 0; layer < 21; ++layer) tiles.push_back(Stone(1 + pile * 7 + (20 - layer) % 7, layer, pile * 6, 4, true));
    return tiles;
}

TEST(TileSortDifficultyTest, CountsWhatMakesABoardHardAndWeighsIt) {
    struct Case {
        const char* name;
        std::vector<TileData> tiles;
        TileSortDifficulty expected;
        int score;
    };
    // Expected values stand in the order triples, shapes, layers, pile tiles, covered. The first
    // layer adds nothing to the score, so one layer gives 4 + 6 = 10. In the second case the pile
    // reaches layer 2 and makes three layers, of which two are charged: 4 + 6 + 12 + 4 + 4 = 30.
    const Case cases[] = {
        {"one open layer", Triples({1, 2}), {2, 2, 1, 0, 0}, 2 * 2 + 3 * 2},
        // The pile's two lower tiles are covered and count beyond its top; the layer-1 tile covers two.
        {"layers and a pile",
         {Stone(1, 0, 0, 0), Stone(1, 0, 2, 0), Stone(1, 1, 1, 0), Stone(2, 0, 8, 8, true), Stone(2, 1, 8, 8, true), Stone(2, 2, 8, 8, true)},
         {2, 2, 3, 2, 4},
         2 * 2 + 3 * 2 + 6 * 2 + 2 * 2 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TileSortDifficulty d = TileSortDifficulty::Of(Grid(c.tiles));
        EXPECT_EQ(d.Triples, c.expected.Triples);
        EXPECT_EQ(d.Shapes, c.expected.Shapes);
        EXPECT_EQ(d.Layers, c.expected.Layers);
        EXPECT_EQ(d.PileTiles, c.expected.PileTiles);
        EXPECT_EQ(d.Covered, c.expected.Covered);
        EXPECT_EQ(d.Score(), c.score);
    }
}

TEST(TileSortSolverTest, ProvesSolvedUnsolvableOnlyAfterAFullSearchAndUnknownWhenTheBudgetRunsOut) {
    const TileGrid open = Grid(Triples({1, 2, 3, 1, 2, 3}));
    const auto solved = TileSortSolver::Solve(open);
    ASSERT_EQ(solved.Outcome, TileSortSolver::Status::Solved);
    // Six triples are 18 tiles, and a solution has to take each of them once.
    EXPECT_EQ(solved.Moves.size(), 18u);
    EXPECT_EQ(test::ReplayTileSortToSolve(open, solved.Moves), "");

    const TileGrid hopeless = Grid(TwoHopelessPiles());
    const auto full = TileSortSolver::Solve(hopeless);
    EXPECT_EQ(full.Outcome, TileSortSolver::Status::Unsolvable);
    EXPECT_EQ(full.StoppedBy, SearchLimit::None);
    EXPECT_GT(full.StatesVisited, 8) << "every order was tried";

    // The board just proved unsolvable must become unknown when only three states may be visited,
    // since the budget ends the search before the orders run out.
    TileSortSolver::Options tiny;
    tiny.StateBudget = 3;
    const auto cut = TileSortSolver::Solve(hopeless, tiny);
    EXPECT_EQ(cut.Outcome, TileSortSolver::Status::Unknown);
    EXPECT_EQ(cut.StoppedBy, SearchLimit::StateBudget);

    // A covered tile is no tap; the board stays as it was.
    TileGrid board = hopeless;
    EXPECT_FALSE(TileSortSolver::Tap(board, 0));
    EXPECT_EQ(board.AllTiles().size(), hopeless.AllTiles().size());
}

TEST(TileSortLevelGeneratorTest, ALevelHasWhatItsRecipeAsksForIsSeededAndItsProofSolvesIt) {
    const TileSortLevelGenerator generator(TileSortLevelGenerator::Shipped());
    const TileSortLevelRecipe recipes[] = {{4, 3, 2, 0, 0}, {9, 5, 3, 1, 3}, {14, 8, 4, 2, 4}};
    for (const TileSortLevelRecipe& recipe : recipes) {
        SCOPED_TRACE(testing::Message() << recipe.Triples << " triples, " << recipe.Shapes << " shapes, " << recipe.Layers << " layers, "
                                        << recipe.Piles << " piles");
        std::optional<GeneratedTileSortLevel> level;
        int seed = 100;
        // An empty result moves on to the next seed. Because the increment also runs after a
        // success, the seed that worked is seed - 1 once the loop ends, and the repeat below
        // relies on that.
        for (; seed < 200 && !level; ++seed) level = generator.Generate(recipe, seed, 5);
        ASSERT_TRUE(level.has_value());
        ASSERT_TRUE(level->Level->RandomShapes.has_value());
        EXPECT_EQ(level->Level->RandomShapes->size(), static_cast<std::size_t>(recipe.Shapes));
        EXPECT_EQ(level->Level->Tiles.size(), static_cast<std::size_t>(3 * recipe.Triples));
        // Stacked tiles at one position form one pile, so the map's size is the number of piles
        // and its values are their heights. A recipe without piles leaves it empty.
        std::map<Vector2Int, int> piles;
        int highest = 0;
        for (const TileData& tile : level->Level->Tiles) {
            EXPECT_EQ(tile.Shape, TileShape::Random) << "the game's fill gives the icons";
            EXPECT_GE(tile.Position.x, 0);
            // Position is the tile's low corner and a tile is two cells wide and high, so the last
            // position that still fits is the grid size minus 2.
            EXPECT_LE(tile.Position.x, TileGrid::MaxGridWidth - 2);
            EXPECT_GE(tile.Position.y, 0);
            EXPECT_LE(tile.Position.y, TileGrid::MaxGridHeight - 2);
            if (tile.Stacked) ++piles[tile.Position];
            else highest = std::max(highest, tile.Layer);
        }
        EXPECT_EQ(piles.size(), static_cast<std::size_t>(recipe.Piles));
        for (const auto& [at, count] : piles) EXPECT_EQ(count, recipe.PileHeight);
        // Layers count from 0, so a highest layer of 1 means two layers. Stacked tiles are left
        // out above because a tall pile would otherwise pass for extra layers.
        EXPECT_EQ(highest + 1, recipe.Layers);

        const TileGrid board = TileGrid::CreateForLevel(level->Level);
        EXPECT_EQ(level->Difficulty, TileSortDifficulty::Of(board).Score());
        EXPECT_EQ(test::ReplayTileSortToSolve(board, level->Proof.Moves), "");
        const auto again = generator.Generate(recipe, seed - 1, 5);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->Level->ToJsonText(), level->Level->ToJsonText());
    }
    // Two triples are 6 tiles and the pile takes 4 of them, which leaves 2 for 3 layers. The
    // generator has to refuse such a recipe instead of returning an empty result as it may for an
    // unlucky seed.
    EXPECT_THROW(generator.Generate({2, 2, 3, 1, 4}, 1, 1), std::invalid_argument) << "no tiles left for the layers";
}

TEST(TileSortLevelGeneratorTest, TheShippedFilesAreWhatTheGeneratorMakes) {
    // Regenerating must give the shipped text exactly, with indent 2 and a closing newline, so a
    // change in the generator's output shows up here as a difference in a file.
    const auto levels = TileSortLevelGenerator(TileSortLevelGenerator::Shipped()).GenerateSequence(8);
    for (const GeneratedTileSortLevel& level : levels) {
        const std::string id = level.Level->LevelGuid().ToString('D');
        EXPECT_EQ(ReadText(ShippedConfigs / "TileSort" / ("TileSort_" + id + ".json")), level.Level->ToJsonText(2) + "\n") << id;
    }
}

TEST(TileSortLevelGeneratorTest, ShippedNormalLevelsNeverGetEasierAndEachTakesItsRecipesLabel) {
    const auto recipes = TileSortLevelRecipe::Sequence();
    ASSERT_GE(recipes.size(), 30u);
    test::ExpectShippedSequenceFollowsRecipes("TileSort", recipes, [](const nlohmann::json& json) {
        // CreateForLevel takes the level through a shared pointer, hence make_shared. The board
        // has to be created before scoring, because the stored tiles carry no icons to count
        // shapes from.
        auto level = std::make_shared<TileSortLevelData>();
        level->ReadJson(json);
        return TileSortDifficulty::Of(TileGrid::CreateForLevel(level)).Score();
    });
}

TEST(TileSortLevelGeneratorTest, ANewSequenceKeepsTheHandMadeLevelsAndTapsAreWrittenAsTileIds) {
    const auto levels = TileSortLevelGenerator(TileSortLevelGenerator::Shipped()).GenerateSequence(2);
    const Guid handMade = Guid::Parse("5c0d1e2f-3a4b-4c5d-8e6f-7a8b9c0d1e03");
    LevelSequenceData previous;
    previous.Levels = {LevelSequenceEntry(TileSortLevelGenerator::LevelId(9), MiniGameType::TileSort, false, LevelDifficulty::Normal),
                       LevelSequenceEntry(handMade, MiniGameType::TileSort, false, LevelDifficulty::Hard)};
    // The two new levels come first and the hand-made one after them. The old generated entry,
    // LevelId(9), is dropped although the new levels do not include that id; otherwise the size
    // would be 4.
    const LevelSequenceData sequence = TileSortLevelGenerator::Sequence(levels, &previous);
    ASSERT_EQ(sequence.Levels.size(), 3u);
    EXPECT_EQ(sequence.Levels[0].Id(), TileSortLevelGenerator::LevelId(1));
    EXPECT_EQ(sequence.Levels[2].Id(), handMade);
    EXPECT_EQ(sequence.SequenceName, "TileSortLevelsSequence");
    // Tile ids are joined by single spaces with none at the end, and 0 is an ordinary id.
    EXPECT_EQ(TileSortLevelGenerator::MovesText({{4}, {12}, {0}}), "4 12 0");
    EXPECT_TRUE(TileSortLevelGenerator::IsGeneratedId(TileSortLevelGenerator::LevelId(33)));
    EXPECT_FALSE(TileSortLevelGenerator::IsGeneratedId(Guid::Parse("c1050000-0000-4000-8000-000000000001")));
}

}  // namespace
}  // namespace parlor::tilesort
