/*
 * Plays small boards drawn as text, and then generated levels, through the TableSort tools and
 * checks what comes out. The drawn boards are tapped, searched for a win, examined for muffins
 * that cannot leave, and scored. The generator tests join these pieces: a generated level must
 * match its recipe, pass the checker and be won by replaying its own proof. The last tests hold
 * the generator against the shipped JSON files and the level sequence. Recipe and seed together
 * must fix a level completely, which is what makes comparing levels as text possible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "tools/tablesort/TableSortBoard.h"
#include "tools/tablesort/TableSortDifficulty.h"
#include "tools/tablesort/TableSortLevelChecker.h"
#include "tools/tablesort/TableSortLevelGenerator.h"
#include "tools/tablesort/TableSortLevelRecipe.h"
#include "tools/tablesort/TableSortSolver.h"
#include "game/Game/Minigames/TableSort/TableSortBoardText.h"
#include "support/ShippedAssets.h"
#include "support/ShippedSequenceCheck.h"
#include "support/TableSortReplay.h"

namespace parlor::tablesort {
namespace {

using test::ReadText;
using test::ShippedConfigs;

// Rows run from top to bottom and the last one is the exit row. A cell is {x, y}, so {0, 1} is the
// first cell of the second row. A small letter is a muffin of one colour, a capital a box over
// such a muffin, # a wall, . bare floor, and v or ^ a dispenser that fills the cell below or above
// it. A queue string holds what a dispenser still has to give, one letter per muffin.
TableSortBoard Board(const std::vector<std::string>& rows, const std::vector<std::string>& queues = {}) {
    return TableSortBoard(boardtext::Model(rows, queues));
}

TEST(TableSortBoardTest, ATapRefillsFromDispensersOrElseOpensWhatGainedAWayOut) {
    // A box over a red in the exit row; a dispenser of one red over an empty exit cell.
    const TableSortBoard start = Board({"Rv", "r."}, {"r"});
    TableSortBoard board = start;
    EXPECT_FALSE(board.Tap({0, 0})) << "a box is never tapped";
    EXPECT_FALSE(board.Tap({1, 0})) << "nor a dispenser";
    EXPECT_FALSE(board.Tap({1, 1})) << "nor the floor";
    std::vector<Vector2Int> route;
    // What sets off a refill is a muffin leaving a cell beside the dispenser itself, not beside
    // its target. {0, 1} touches the target {1, 1} but not the dispenser at {1, 0}, so this tap
    // refills nothing and opens the box instead. The route is a single cell because the red
    // already stands in the exit row.
    ASSERT_TRUE(board.Tap({0, 1}, &route));
    EXPECT_EQ(route, (std::vector<Vector2Int>{{0, 1}}));
    EXPECT_TRUE(board.Level().Items().at({0, 0})->IsClickable()) << "the box opened";
    EXPECT_EQ(board.Level().Items().at({0, 0})->Type(), BoardElementType::Item);
    EXPECT_EQ(board.Level().Items().at({1, 1})->Type(), BoardElementType::Empty) << "the dispenser's side did not empty";
    ASSERT_TRUE(board.Tap({0, 0}));
    EXPECT_TRUE(board.Level().Items().at({1, 1})->IsClickable()) << "leaving beside the dispenser refilled its target";
    EXPECT_EQ(board.Level().PanelTotal(), 2);
    // The third red completes a set, so the panel total drops from 2 to 0 while the last muffin
    // leaves the board. Both are needed for the win.
    ASSERT_TRUE(board.Tap({1, 1}));
    EXPECT_TRUE(board.IsLevelSolved());
    EXPECT_EQ(board.Level().PanelTotal(), 0);
    EXPECT_EQ(start.Level().Items().at({0, 1})->Type(), BoardElementType::Item) << "copies are independent";

    // When a dispenser delivers, nothing is opened in that tap: the red stays blocked although
    // the blue's leaving gave it a way out.
    TableSortBoard quiet = Board({"#r#", "#..", "#u^", "..."}, {"g"});
    // The blue at {1, 2} stands beside the dispenser at {2, 2}, whose target is {2, 1}, so its
    // leaving delivers the green. The path check below shows that the red at {1, 0} stays blocked
    // by this rule and not for want of a route.
    ASSERT_TRUE(quiet.Tap({1, 2}));
    EXPECT_TRUE(quiet.Paths().FindPath({1, 0}));
    EXPECT_FALSE(quiet.Level().Items().at({1, 0})->IsClickable());
    EXPECT_TRUE(quiet.Level().Items().at({2, 1})->IsClickable()) << "the new muffin";
}

// Muffins left that no tap can reach lose the level, as a full panel does; a muffin in the extra
// pool can still be tapped.
TEST(TableSortBoardTest, ABoardWhoseMuffinsAreAllWalledInIsLost) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool lostAfterTap;
    };
    const Case cases[] = {
        {"a green behind walls", {"g#", "##", "r."}, true},
        {"the green gains a way out", {"g#", ".#", "r."}, false},
        {"the last muffin leaves", {"##", "r."}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableSortBoard board = Board(c.rows);
        EXPECT_FALSE(board.IsLevelFailed()) << "the red can be tapped";
        // The red is in the last row of each board, at {0, 2} on the three-row boards and {0, 1}
        // on the two-row one. It is the one muffin that can leave at first, so taking it decides
        // whether the rest is stuck, freed or gone. An empty board must not count as walled in.
        ASSERT_TRUE(board.Tap({0, static_cast<int>(c.rows.size()) - 1}));
        EXPECT_EQ(board.IsLevelFailed(), c.lostAfterTap);
        EXPECT_EQ(board.Level().IsWalledIn(), c.lostAfterTap);
    }
    EXPECT_FALSE(boardtext::Model({"g#", "##", "r."}).IsWalledIn()) << "not before the path finder has marked the board";
}

TEST(TableSortSolverTest, ProvesAWinThroughRefillsAndBoxesAndClaimsUnsolvableOnlyAfterAFullSearch) {
    const TableSortBoard refills = Board({"Rv", "r."}, {"r"});
    const TableSortSolver::Result solved = TableSortSolver::Solve(refills);
    ASSERT_EQ(solved.Outcome, TableSortSolver::Status::Solved);
    EXPECT_EQ(TableSortSolver::MovesText(solved.Moves), "0,1 0,0 1,1");
    // The replay plays the moves on the board itself, so a wrong proof cannot pass on the solver's
    // word alone. An empty string means the win was reached.
    EXPECT_EQ(test::ReplayTableSortToWin(refills, solved.Moves), "");

    // Seven kinds, only red twice: the seventh tap always fills the panel without a set.
    const TableSortBoard crowded = Board({"obguprry"});
    // All eight muffins lie in the exit row, so they can be taken in any order and the search has
    // many states to go through. StoppedBy must be None here: "unsolvable" is a claim about every
    // order, and only a search that ended by itself can make it.
    const TableSortSolver::Result none = TableSortSolver::Solve(crowded);
    EXPECT_EQ(TableSortSolver::StatusName(none.Outcome), "unsolvable");
    EXPECT_GT(none.StatesVisited, 8);
    EXPECT_EQ(none.StoppedBy, SearchLimit::None);

    // The same board with room for three states. A search that was cut short has proved nothing,
    // so the answer has to be "unknown" and name the limit that stopped it.
    TableSortSolver::Options tiny;
    tiny.StateBudget = 3;
    const TableSortSolver::Result unknown = TableSortSolver::Solve(crowded, tiny);
    EXPECT_EQ(TableSortSolver::StatusName(unknown.Outcome), "unknown");
    EXPECT_EQ(unknown.StoppedBy, SearchLimit::StateBudget);

    // A last muffin that fills the panel counts as lost, though the board is empty.
    EXPECT_EQ(TableSortSolver::Solve(Board({"obgupry"})).Outcome, TableSortSolver::Status::Unsolvable);
}

TEST(TableSortLevelCheckerTest, RefusesColoursNotInThreesAndWhatCanNeverLeave) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> queues;
        std::vector<std::string> reasons;
    };
    // The whole list of reasons is compared, so wording, order and the absence of further reasons
    // all count. The blue total of 4 is one in the box, two in the open and one queued. In the
    // walled-in cases the colours do come in threes, for example U plus uu, so that the blocked
    // cell is the sole reason given.
    const Case cases[] = {
        {"a playable board", {"Rv", "r."}, {"r"}, {}},
        {"a colour short of a set, boxes and queues counted", {"Uv", "uu"}, {"ru"}, {"Blue has 4 muffins, which cannot all match in sets of 3.", "Red has 1 muffin, which cannot all match in sets of 3."}},
        {"a walled-in muffin", {"r#", "##", "rr"}, {}, {"The muffin at (0, 0) can never leave: no way to the exit row can open."}},
        {"a walled-in box", {"U#", "#.", "uu"}, {}, {"The mystery box at (0, 0) can never leave: no way to the exit row can open."}},
        {"a dispenser filling a wall", {"v#", "#.", "rr"}, {"r"},
         {"The 1 queued muffin of the dispenser at (0, 0) can never leave: its target (0, 1) has no way to the exit row."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TableSortLevelChecker::Check(boardtext::Level(c.rows, c.queues)), c.reasons);
    }
}

TEST(TableSortDifficultyTest, CountsWhatMakesABoardHardAndWeighsIt) {
    // Depth: the exit row, then the box and the middle red, then the top red.
    const TableSortDifficulty d = TableSortDifficulty::Of(boardtext::Model({"r#.", "Urv", "uuu"}, {"rr"}));
    // Six muffins are on the board, counting the one inside the box, and two wait in the queue.
    EXPECT_EQ(d.Muffins, 8);
    EXPECT_EQ(d.Colors, 2);
    EXPECT_EQ(d.Depth, 3);
    EXPECT_EQ(d.Boxes, 1);
    EXPECT_EQ(d.Dispensers, 1);
    EXPECT_EQ(d.Score(), 8 + 12 + 6 + 3 + 5);
}

TEST(TableSortLevelGeneratorTest, ALevelHasWhatItsRecipeAsksForIsSeededAndItsProofWins) {
    const TableSortLevelGenerator generator(TableSortLevelGenerator::Shipped());
    const TableSortLevelRecipe recipes[] = {{5, 5, 4, 7, 3}, {6, 7, 6, 12, 4, 3, 2, 3}};
    for (const TableSortLevelRecipe& recipe : recipes) {
        SCOPED_TRACE(testing::Message() << recipe.Triples << " sets, " << recipe.Boxes << " boxes, " << recipe.Dispensers << " dispensers");
        std::optional<GeneratedTableSortLevel> level;
        int seed = 100;
        // Generate may give nothing for a seed, so the following seeds are tried until one yields
        // a level. The increment still runs after the hit: a level found at seed 100 leaves seed
        // at 101.
        for (; seed < 300 && !level; ++seed) level = generator.Generate(recipe, seed, 5);
        ASSERT_TRUE(level.has_value());
        // The counts are taken from a model rebuilt out of the level's stored cells, so they test
        // what would be written to a file and not the generator's own bookkeeping.
        const TableSortLevel model(level->Level->Width, level->Level->Height, level->Level->FrameId, level->Level->Cells);
        const TableSortDifficulty d = TableSortDifficulty::Of(model);
        EXPECT_EQ(d.Muffins, 3 * recipe.Triples);
        EXPECT_EQ(d.Colors, recipe.Colors);
        EXPECT_EQ(d.Boxes, recipe.Boxes);
        EXPECT_EQ(d.Dispensers, recipe.Dispensers);
        EXPECT_EQ(level->Difficulty, d.Score());
        EXPECT_TRUE(TableSortLevelChecker::Check(*level->Level).empty());
        EXPECT_EQ(test::ReplayTableSortToWin(TableSortBoard(model), level->Proof.Moves), "");

        // seed - 1 is the seed that gave the level. The other arguments must stay the same too, or
        // the texts need not match.
        const auto again = generator.Generate(recipe, seed - 1, 5);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->Level->ToJsonText(), level->Level->ToJsonText());
    }
    // Four sets are 12 muffins, but 3 x 3 has 9 cells. In the next call 24 muffins would fit into
    // 25 cells, so the colours alone are at fault.
    EXPECT_THROW(generator.Generate({3, 3, 3, 4}, 1, 2), std::invalid_argument) << "more muffins than cells";
    EXPECT_THROW(generator.Generate({5, 5, 8, 8}, 1, 2), std::invalid_argument) << "more colours than there are";
}

// The comparison is exact, down to the indent of 2 and the final newline. A change to the
// generator, the recipes or the JSON layout that alters one of these levels fails here until the
// shipped file is written anew.
TEST(TableSortLevelGeneratorTest, TheShippedFilesAreWhatTheGeneratorMakes) {
    const auto levels = TableSortLevelGenerator(TableSortLevelGenerator::Shipped()).GenerateSequence(10);
    for (const GeneratedTableSortLevel& level : levels) {
        const std::string id = level.Level->LevelGuid().ToString('D');
        EXPECT_EQ(ReadText(ShippedConfigs / "TableSort" / ("TableSort_" + id + ".json")), level.Level->ToJsonText(2) + "\n") << id;
    }
}

TEST(TableSortLevelGeneratorTest, ShippedNormalLevelsNeverGetEasierAndEachTakesItsRecipesLabel) {
    const auto recipes = TableSortLevelRecipe::Sequence();
    ASSERT_GE(recipes.size(), 30u);
    // The lambda scores a level from its shipped JSON with the same formula the generator uses, so
    // the check works on the files and not on freshly made levels.
    test::ExpectShippedSequenceFollowsRecipes("TableSort", recipes, [](const nlohmann::json& json) {
        TableSortLevelData level;
        level.ReadJson(json);
        return TableSortDifficulty::Of(TableSortLevel(level.Width, level.Height, level.FrameId, level.Cells)).Score();
    });
}

TEST(TableSortLevelGeneratorTest, ANewSequenceListsTheGeneratedLevelsThenKeepsTheHandMadeOnes) {
    const auto levels = TableSortLevelGenerator(TableSortLevelGenerator::Shipped()).GenerateSequence(2);
    const Guid handMade = Guid::Parse("5c0d1e2f-3a4b-4c5d-8e6f-7a8b9c0d1e03");
    LevelSequenceData previous;
    // The old sequence holds one generated id and one hand-made id. Only the hand-made entry may
    // survive: two new levels plus that one give 3, while keeping LevelId(9) as well would give 4.
    previous.Levels = {LevelSequenceEntry(TableSortLevelGenerator::LevelId(9), MiniGameType::TableSort, false, LevelDifficulty::Normal),
                       LevelSequenceEntry(handMade, MiniGameType::TableSort, false, LevelDifficulty::Hard)};
    const LevelSequenceData sequence = TableSortLevelGenerator::Sequence(levels, &previous);
    ASSERT_EQ(sequence.Levels.size(), 3u);
    EXPECT_EQ(sequence.Levels[1].Id(), TableSortLevelGenerator::LevelId(2));
    EXPECT_EQ(sequence.Levels[2].Id(), handMade);
    EXPECT_EQ(sequence.SequenceName, "TableSortLevelsSequence");
    EXPECT_TRUE(TableSortLevelGenerator::IsGeneratedId(TableSortLevelGenerator::LevelId(41)));
    EXPECT_FALSE(TableSortLevelGenerator::IsGeneratedId(handMade));
}

}  // namespace
}  // namespace parlor::tablesort
