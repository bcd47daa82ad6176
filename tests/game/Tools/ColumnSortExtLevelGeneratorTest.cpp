/*
 * Tests the solver and level generator of Column Sort Ext. Rods written as short strings become
 * boards through Board(), the solver answers them, and ReplayToWin() plays the answer on a fresh
 * copy, so a claimed solution counts only if the board accepts every move and ends solved.
 * Generated levels go through the same replay, and are also measured with the plain Column Sort
 * difficulty, whose level format this game shares. The shipped files and their order are checked
 * last.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ColumnSortDifficulty.h"
#include "ColumnSortExtBoard.h"
#include "ColumnSortExtLevelGenerator.h"
#include "ColumnSortExtLevelRecipe.h"
#include "ColumnSortExtSolver.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtItemKinds.h"
#include "support/RodNotation.h"
#include "support/ShippedAssets.h"
#include "support/ShippedSequenceCheck.h"

namespace parlor::columnsortext {
namespace {

using columnsort::ColumnSortLevelData;
using columnsort::ColumnSortLevelRecipe;
using columnsort::RodData;
using test::ReadText;
using test::ShippedConfigs;

ColumnSortExtBoard Board(const std::vector<std::string_view>& rods) {
    ColumnSortLevelData level;
    level.Rods.clear();  // a new record starts with three empty rods
    for (const auto text : rods) level.Rods.push_back(test::RodNotation::Rod(text));
    std::string reason;
    std::optional<ColumnSortExtBoard> board = ColumnSortExtBoard::FromLevel(level, reason);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. The test is marked failed with the reason and goes on with a default board
    // instead of reading an empty optional.
    EXPECT_TRUE(board.has_value()) << reason;
    return board.value_or(ColumnSortExtBoard{});
}

// Plays the moves by the rules; empty when they win.
std::string ReplayToWin(ColumnSortExtBoard board, const std::vector<ColumnSortExtSolver::Move>& moves) {
    // The board is taken by value, so the caller's stays at its start. Play stops at the first
    // refused move, numbered from 0, and moves that are all legal but leave the board unsolved
    // give "not won".
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (!board.Move(moves[i].From, moves[i].To)) return "move " + std::to_string(i) + " refused";
    return board.IsLevelSolved() ? std::string() : std::string("not won");
}

// The solver on this game's own rules: a run moves as far as it fits (a partial move may complete
// the target), a veiled rod takes and gives nothing until a rod of its colour completes, and a
// board with no move left is lost.
TEST(ColumnSortExtSolverTest, AnswersByTheGamesOwnRulesAndEverySolutionWins) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rods;
        SolverStatus outcome;
    };
    // The right end of a string is the top of the rod, and dots are free places. In the first case
    // one b fills bb., the other goes to the one-place rod, and the two r then complete rr.. for
    // the win. In the third, moving rrr onto r... uncovers the hidden b, which fits on bbb. and
    // finishes it. The last has two full rods, so nothing can move.
    const Case cases[] = {
        {"a partial move completes the target", {"rrbb", "bb.", ".", "rr.."}, SolverStatus::Solved},
        {"a veil opens once its colour is complete", {"Cb:rrr.", "bbb.", "b...", "r..."}, SolverStatus::Solved},
        {"a hidden piece comes up on the way", {"Brrr", "bbb.", "r..."}, SolverStatus::Solved},
        {"no move from the start", {"rbrb", "brbr"}, SolverStatus::Unsolvable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ColumnSortExtBoard board = Board(c.rods);
        const ColumnSortExtSolver::Result result = ColumnSortExtSolver::Solve(board);
        EXPECT_EQ(result.Outcome, c.outcome);
        if (result.Outcome == SolverStatus::Solved) {
            EXPECT_EQ(ReplayToWin(board, result.Moves), "");
        }
    }
    ColumnSortExtSolver::Options tight;
    tight.StateBudget = 1;
    // Two empty rods leave plenty of moves, so a budget of one board stops the search before it
    // can decide, and the answer must be Unknown rather than Unsolvable.
    EXPECT_EQ(ColumnSortExtSolver::Solve(Board({"rbrb", "brbr", "....", "...."}), tight).Outcome, SolverStatus::Unknown);
}

TEST(ColumnSortExtLevelGeneratorTest, ALevelHasWhatItsRecipeAsksForIsSeededAndItsProofWins) {
    const ColumnSortExtLevelGenerator generator(ColumnSortExtLevelGenerator::Shipped());
    for (const ColumnSortLevelRecipe recipe : {ColumnSortLevelRecipe{4, 2, 0, 0, 0}, ColumnSortLevelRecipe{6, 2, 4, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << recipe.Colors << " colours, " << recipe.HiddenPieces << " hidden, " << recipe.VeiledRods << " veiled");
        std::optional<GeneratedColumnSortExtLevel> level;
        // Not every seed gives a level, so up to 300 are tried. The loop steps past the one that
        // worked, 131 after a success at 130, hence seed - 1 in the repeat below.
        int seed = 100;
        for (; seed < 400 && !level; ++seed) level = generator.Generate(recipe, seed, 5);
        ASSERT_TRUE(level.has_value());
        EXPECT_EQ(level->Level->Minigame(), MiniGameType::ColumnSortExt);
        // The counts come from the shared Column Sort model, whereas the replay below runs on this
        // game's own board, so a level has to be readable by both.
        const columnsort::ColumnSortDifficulty d =
            columnsort::ColumnSortDifficulty::Of(columnsort::ColumnSortLevelModel::CreateForLevel(*level->Level, true));
        EXPECT_EQ(d.Colors, recipe.Colors);
        EXPECT_EQ(d.HiddenPieces, recipe.HiddenPieces);
        EXPECT_EQ(d.VeiledRods, recipe.VeiledRods);
        EXPECT_EQ(level->Difficulty, d.Score());
        std::string reason;
        const std::optional<ColumnSortExtBoard> board = ColumnSortExtBoard::FromLevel(*level->Level, reason);
        ASSERT_TRUE(board.has_value()) << reason;
        EXPECT_EQ(ReplayToWin(*board, level->Proof.Moves), "");

        const auto again = generator.Generate(recipe, seed - 1, 5);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->Level->ToJsonText(), level->Level->ToJsonText());
    }
    // The game has no frozen rods: a recipe that asks for one makes no level.
    for (int seed = 100; seed < 110; ++seed) EXPECT_FALSE(generator.Generate(ColumnSortLevelRecipe{4, 2, 0, 0, 1}, seed, 5).has_value());
}

TEST(ColumnSortExtLevelGeneratorTest, TheShippedFilesAreWhatTheGeneratorMakes) {
    const auto levels = ColumnSortExtLevelGenerator(ColumnSortExtLevelGenerator::Shipped()).GenerateSequence(12);
    for (const GeneratedColumnSortExtLevel& level : levels) {
        const std::string id = level.Level->LevelGuid().ToString('D');
        // Whole texts are compared, with the newline that ends each file added by hand, so a
        // change in formatting alone fails as well.
        EXPECT_EQ(ReadText(ShippedConfigs / "ColumnSortExt" / ("ColumnSortExt_" + id + ".json")), level.Level->ToJsonText(2) + "\n") << id;
    }
}

TEST(ColumnSortExtLevelGeneratorTest, ShippedNormalLevelsNeverGetEasierAndEachTakesItsRecipesLabel) {
    // The recipes are this game's own, but the score is the shared Column Sort one, so a change to
    // those weights reaches this sequence too.
    test::ExpectShippedSequenceFollowsRecipes("ColumnSortExt", ColumnSortExtLevelRecipe::Sequence(), [](const nlohmann::json& json) {
        ColumnSortLevelData level;
        level.ReadJson(json);
        return columnsort::ColumnSortDifficulty::Of(columnsort::ColumnSortLevelModel::CreateForLevel(level, true)).Score();
    });
}

}  // namespace
}  // namespace parlor::columnsortext
