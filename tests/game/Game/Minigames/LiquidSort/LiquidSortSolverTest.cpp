#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LiquidSortBoard.h"
#include "LiquidSortSolver.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortLevelFixture.h"
#include "support/LiquidSortReplay.h"

namespace parlor::liquidsort {
namespace {

using SolverStatus = LiquidSortSolver::Status;

LiquidSortBoard Board(const std::vector<std::string>& bottles, std::optional<std::vector<int>> rows = std::nullopt) {
    LiquidSortBoard board;
    board.Bottles = test::Bottles(bottles);
    board.PlatformSizes = std::move(rows);
    return board;
}

struct SolverCase {
    const char* name;
    std::vector<std::string> bottles;
    std::optional<std::vector<int>> rows;
    SolverStatus expected;
};

// Boards a solution must go through the follow-ups for, and boards no line wins.
const SolverCase Cases[] = {
    {"Plain", {"abab", "baba", "....", "...."}, std::nullopt, SolverStatus::Solved},
    // Completing the reds thaws their row neighbour, the only bottle the blues can fill.
    {"OnlyThroughAThaw", {"aaa.", "F:bbb.", "ba.."}, std::vector<int>{3}, SolverStatus::Solved},
    {"TheFrozenBottleIsNoNeighbour", {"aaa.", "F:bbb.", "ba.."}, std::vector<int>{1, 2}, SolverStatus::Unsolvable},
    // Completing the reds lifts the red veil off the bottle the blues can fill.
    {"OnlyThroughAVeil", {"aaa.", "a:bbb.", "ba.."}, std::nullopt, SolverStatus::Solved},
    {"AVeilNoCompletionLifts", {"aaa.", "c:bbb.", "ba.."}, std::nullopt, SolverStatus::Unsolvable},
    // A hidden unit is poured as what it is once it comes up.
    {"ThroughAReveal", {"aAb.", "bbb.", "aa.."}, std::nullopt, SolverStatus::Solved},
    // Two of each colour never fill a bottle, however long the search.
    {"NoWayToWin", {"ab..", "ba..", "...."}, std::nullopt, SolverStatus::Unsolvable},
};

class LiquidSortSolverTest : public test::LiquidSortMoveTest {};

TEST_F(LiquidSortSolverTest, AnswersEveryFixtureAndEachSolutionWinsThroughTheMoveCommand) {
    for (const SolverCase& c : Cases) {
        SCOPED_TRACE(c.name);
        const LiquidSortSolver::Result result = LiquidSortSolver::Solve(Board(c.bottles, c.rows));
        ASSERT_EQ(LiquidSortSolver::StatusName(result.Outcome), LiquidSortSolver::StatusName(c.expected));
        EXPECT_EQ(result.StoppedBy, SearchLimit::None);
        if (c.expected != SolverStatus::Solved) {
            EXPECT_TRUE(result.Moves.empty());
            continue;
        }
        Play(c.bottles, c.rows);
        EXPECT_EQ(parlor::test::ReplayThroughCommands(Commands(), level, result.Moves), "");
    }
}

TEST(LiquidSortSolverLimitsTest, ABudgetTooSmallAnswersUnknownNeverUnsolvable) {
    const LiquidSortBoard board = Board({"abcd", "dcba", "bdac", "cabd", "....", "...."});
    ASSERT_EQ(LiquidSortSolver::Solve(board).Outcome, SolverStatus::Solved);
    struct Limit {
        const char* name;
        LiquidSortSolver::Options options;
        SearchLimit stoppedBy;
    };
    LiquidSortSolver::Options budget;
    budget.StateBudget = 3;
    LiquidSortSolver::Options depth;
    depth.MaxDepth = 2;
    LiquidSortSolver::Options memory;
    memory.MemoryBudget = 64;
    LiquidSortSolver::Options stopped;
    stopped.Stop = [] { return true; };
    for (const Limit& limit : {Limit{"StateBudget", budget, SearchLimit::StateBudget}, Limit{"MaxDepth", depth, SearchLimit::MaxDepth},
                               Limit{"MemoryBudget", memory, SearchLimit::MemoryBudget}, Limit{"Stop", stopped, SearchLimit::Stopped}}) {
        SCOPED_TRACE(limit.name);
        const LiquidSortSolver::Result result = LiquidSortSolver::Solve(board, limit.options);
        EXPECT_EQ(result.Outcome, SolverStatus::Unknown);
        EXPECT_EQ(result.StoppedBy, limit.stoppedBy);
        EXPECT_TRUE(result.Moves.empty());
    }
}

TEST(LiquidSortSolverLimitsTest, ASolvedOrLostStartNeedsNoSearch) {
    EXPECT_EQ(LiquidSortSolver::Solve(Board({"aaaa!", "...."})).Outcome, SolverStatus::Solved);
    const LiquidSortSolver::Result lost = LiquidSortSolver::Solve(Board({"abab", "baba"}));
    EXPECT_EQ(lost.Outcome, SolverStatus::Unsolvable);
    EXPECT_EQ(lost.StatesVisited, 0);
}

TEST(LiquidSortBoardTest, APourRunsTheCommandsFollowUpsAndLeavesSharedBottlesAlone) {
    LiquidSortBoard board = Board({"aaa.", "a:F:bbb.", "F:ccc.", "Ab..", "cccc", "...."}, std::vector<int>{3, 3});
    const LiquidSortBoard before = board;
    EXPECT_FALSE(board.Pour(1, 0)) << "a veiled bottle pours nothing";
    EXPECT_FALSE(board.Pour(0, 0));
    EXPECT_FALSE(board.Pour(0, 9));
    ASSERT_TRUE(board.Pour(3, 5));  // the blue goes, the red below it comes to light
    EXPECT_EQ(test::Texts(board.Bottles)[3], "a...");
    ASSERT_TRUE(board.Pour(3, 0));  // the reds complete: the red veil lifts and the row neighbour thaws
    EXPECT_EQ(test::Texts(board.Bottles), (std::vector<std::string>{"aaaa!", "bbb.", "F:ccc.", "....", "cccc", "b..."}));
    EXPECT_EQ(test::Texts(before.Bottles), (std::vector<std::string>{"aaa.", "a:F:bbb.", "F:ccc.", "Ab..", "cccc", "...."}));
}

}  // namespace
}  // namespace parlor::liquidsort
