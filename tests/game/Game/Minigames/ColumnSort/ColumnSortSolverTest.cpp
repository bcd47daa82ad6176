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

ColumnSortLevelModel SolverBoard(std::initializer_list<std::string_view> rods) { return ColumnSortLevelModel(RodNotation::Rods(rods)); }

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

    // Cutting detours keeps the answer and a line that still wins, never a longer one.
    options.Shorten = true;
    const ColumnSortSolver::Result shortened = ColumnSortSolver::Solve(board, options);
    EXPECT_EQ(shortened.Outcome, result.Outcome);
    EXPECT_LE(shortened.Moves.size(), result.Moves.size());
    if (shortened.Outcome == Status::Solved) {
        EXPECT_EQ(test::ReplayToWin(board, shortened.Moves, c.extraRods), "");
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
    const ColumnSortLevelModel board = SolverBoard({"F:r...", "rrb.", "bbb.", "...."});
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

TEST(ColumnSortSolverTest, ShortenedLinesOfSetUpLevelsStillWinAndAreNoLonger) {
    // Boards large enough for the search to wander: several seeds of a level of eight colours with
    // hidden pieces and a veil.
    ColumnSortLevelData level;
    level.Rods = RodNotation::Rods({"????", "?*??", "*?*?", "????", "**??", "????", "?*??", "C?:????", "....", "...."});
    int shorter = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        level.SetSeed(seed);
        const ColumnSortLevelModel board = ColumnSortLevelModel::CreateForLevel(level, true);
        ColumnSortSolver::Options options;
        const ColumnSortSolver::Result found = ColumnSortSolver::Solve(board, options);
        options.Shorten = true;
        const ColumnSortSolver::Result shortened = ColumnSortSolver::Solve(board, options);
        ASSERT_EQ(shortened.Outcome, found.Outcome);
        if (found.Outcome != Status::Solved) continue;
        EXPECT_EQ(test::ReplayToWin(board, shortened.Moves), "");
        EXPECT_LE(shortened.Moves.size(), found.Moves.size());
        if (shortened.Moves.size() < found.Moves.size()) ++shorter;
    }
    EXPECT_GT(shorter, 0) << "no line had a detour to cut";
}

TEST(ColumnSortSolverTest, BoardsThatDifferOnlyInRodOrderAreSearchedOnce) {
    // Four rods of one capacity: the same search space in every order of the rods.
    const ColumnSortSolver::Result a = ColumnSortSolver::Solve(SolverBoard({"F:r...", "rrb.", "bbb.", "...."}));
    const ColumnSortSolver::Result b = ColumnSortSolver::Solve(SolverBoard({"....", "bbb.", "F:r...", "rrb."}));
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
