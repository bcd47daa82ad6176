#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/ColumnSortSolver.h"
#include "support/ColumnSortReplay.h"
#include "support/RodNotation.h"

namespace parlor::columnsort {
namespace {

using test::RodNotation;
using Status = ColumnSortSolver::Status;

ColumnSortLevelModel Board(std::initializer_list<std::string_view> rods) { return ColumnSortLevelModel(RodNotation::Rods(rods)); }

struct SolveCase {
    const char* name;
    std::vector<std::string_view> rods;
    Status expected;
    int extraRods = 0;
};

class ColumnSortSolverCases : public testing::TestWithParam<SolveCase> {};

TEST_P(ColumnSortSolverCases, AnswersAndEverySolutionWinsThroughTheRules) {
    const SolveCase& c = GetParam();
    std::vector<RodData> rods;
    for (const auto text : c.rods) rods.push_back(RodNotation::Rod(text));
    const ColumnSortLevelModel board(rods);
    ColumnSortSolver::Options options;
    options.ExtraRods = c.extraRods;

    const ColumnSortSolver::Result result = ColumnSortSolver::Solve(board, options);

    EXPECT_EQ(ColumnSortSolver::StatusName(result.Outcome), ColumnSortSolver::StatusName(c.expected));
    if (result.Outcome == Status::Solved) {
        EXPECT_EQ(test::ReplayToWin(board, result.Moves, c.extraRods), "");
    } else {
        EXPECT_TRUE(result.Moves.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ColumnSortSolverCases,
    testing::Values(
        SolveCase{"AlreadySolved", {"rrrr", "....", "bbbb"}, Status::Solved},
        SolveCase{"TwoMoves", {"rrrb", "bbb.", "r..."}, Status::Solved},
        SolveCase{"NeedsTheEmptyRod", {"rbrb", "brbr", "....", "...."}, Status::Solved},
        // The hidden blue comes up when the reds leave; the solver knows what is under the box.
        SolveCase{"TrueHiddenColourFits", {"Brrr", "bbb.", "r..."}, Status::Solved},
        SolveCase{"TrueHiddenColourDoesNot", {"Grrr", "bbb.", "r..."}, Status::Unsolvable},
        // Completing the blues lifts the veil that holds the reds.
        SolveCase{"VeilLiftedOnTheWay", {"Cb:rrr.", "bbb.", "b...", "r..."}, Status::Solved},
        SolveCase{"VeilOverTheOnlyBlues", {"rrr.", "r...", "Cb:bbbb"}, Status::Unsolvable},
        // Moves exist, but a piece on a frozen rod never leaves: the whole space is tried.
        SolveCase{"FrozenRodHoldsAPiece", {"F:r...", "rrb.", "bbb.", "...."}, Status::Unsolvable},
        // No empty rod and no move that fits whole: the rules end the level at once.
        SolveCase{"FailedFromTheStart", {"rb", "br"}, Status::Unsolvable},
        SolveCase{"ExtraRodRescuesIt", {"rb", "br"}, Status::Solved, 1},
        // Only partial moves from here; the game calls that lost even though pieces could move.
        SolveCase{"OnlyPartialMoves", {"rrr.", "brr.", "bbb."}, Status::Unsolvable}),
    [](const testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

TEST(ColumnSortSolverTest, AnUnsolvableBoardCutShortIsUnknownNeverUnsolvable) {
    const ColumnSortLevelModel board = Board({"F:r...", "rrb.", "bbb.", "...."});
    const ColumnSortSolver::Result full = ColumnSortSolver::Solve(board);
    ASSERT_EQ(full.Outcome, Status::Unsolvable);
    ASSERT_GT(full.StatesVisited, 3);

    for (const auto& [budget, depth] : {std::pair{2, 5000}, std::pair{full.StatesVisited - 1, 5000}, std::pair{250000, 2}}) {
        SCOPED_TRACE(testing::Message() << "budget " << budget << ", depth " << depth);
        ColumnSortSolver::Options options;
        options.StateBudget = budget;
        options.MaxDepth = depth;
        const ColumnSortSolver::Result cut = ColumnSortSolver::Solve(board, options);
        EXPECT_EQ(cut.Outcome, Status::Unknown);
        EXPECT_LE(cut.StatesVisited, budget);
        EXPECT_TRUE(cut.Moves.empty());
    }
}

TEST(ColumnSortSolverTest, BoardsThatDifferOnlyInRodOrderAreSearchedOnce) {
    // Four rods of one capacity: the same search space in every order of the rods.
    const ColumnSortSolver::Result a = ColumnSortSolver::Solve(Board({"F:r...", "rrb.", "bbb.", "...."}));
    const ColumnSortSolver::Result b = ColumnSortSolver::Solve(Board({"....", "bbb.", "F:r...", "rrb."}));
    EXPECT_EQ(a.StatesVisited, b.StatesVisited);
}

TEST(ColumnSortSolverTest, SolvesALevelOnTheBoardItsSeededSetUpGives) {
    ColumnSortLevelData level;
    level.SetSeed(7);
    level.Rods = RodNotation::Rods({"????", "?*??", "*???", "....", "...."});

    const ColumnSortSolver::Result result = ColumnSortSolver::Solve(level, ColumnSortSolver::Options{});

    ASSERT_EQ(result.Outcome, Status::Solved);
    EXPECT_EQ(test::ReplayToWin(ColumnSortLevelModel::CreateForLevel(level, true), result.Moves), "");
}

}  // namespace
}  // namespace parlor::columnsort
