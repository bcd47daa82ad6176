/*
 * Checks the rules of the column-sort board: which moves are legal, what a move reports, when a
 * board is solved or stuck, and how undo and extra rods change it. Boards are written in a short
 * notation and described back in it, so a test compares whole boards before and after a call. Most
 * tests walk a table of cases and build a fresh board for each where the call changes it. Results
 * come back through output arguments, which are often preset to a wrong value to show that the
 * model writes them.
 */
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "support/RodNotation.h"

namespace parlor::columnsort {
namespace {

using test::RodNotation;

// Each text is one rod from bottom to top: a small letter is a visible piece, a capital a hidden
// one, and a dot an empty slot. "F:" marks a frozen rod, and "C" with a colour letter a covered
// one, so "Cb:rr.." is veiled until a rod of b is completed.
ColumnSortLevelModel Board(std::initializer_list<std::string_view> rods) { return ColumnSortLevelModel(RodNotation::Rods(rods)); }

TEST(ColumnSortLevelModelTest, MovesFollowTheRules) {
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> board;
        int from;
        int to;
        const char* after;  // nullptr: refused and unchanged
        MoveData move;
        // The type reported for the target rod. It stays Normal unless a case says otherwise,
        // including when the target index is invalid or the source is what blocks the move.
        RodType targetType = RodType::Normal;
    };
    // Builds the expected report of a successful move: pieces moved, pieces of the run left
    // behind, whether the target is now complete, whether a hidden piece was uncovered, and which
    // covered rods opened. That last list is unset, not empty, when no rod opens.
    const auto moved = [](int count, int left, bool completed, bool reveal, std::optional<std::vector<int>> rods = {}) {
        MoveData data(count, left);
        data.IsRodCompleted = completed;
        data.RevealNext = reveal;
        data.RodsToReveal = std::move(rods);
        return data;
    };
    // A move takes the run of equal visible pieces at the top, as far as the target has room. From
    // "brrr" onto "rr.." the run is 3 and the room 2, so 2 move, 1 stays, and the target is
    // complete. In the covering case a fourth b completes rod 0 and opens rods 2 and 4, the empty
    // one included, while the rod waiting for r stays covered.
    const Case cases[] = {
        {"the whole run fits", {"brr.", "r...."}, 0, 1, "b... | rrr..", moved(2, 0, false, false)},
        {"the run onto an empty rod", {"bgg.", "...."}, 0, 1, "b... | gg..", moved(2, 0, false, false)},
        {"a run longer than the room moves in part and completes the target", {"brrr", "rr.."}, 0, 1, "br.. | rrrr",
         moved(2, 1, true, false)},
        {"a differing piece below ends the run", {"grbr", "r..."}, 0, 1, "grb. | rr..", moved(1, 0, false, false)},
        {"a hidden piece below ends the run", {"Rr..", "r..."}, 0, 1, "r... | rr..", moved(1, 0, false, true)},
        {"taking the pieces above a hidden piece reveals it", {"Grr.", "...."}, 0, 1, "g... | rr..", moved(2, 0, false, true)},
        {"only the newly topmost hidden piece is revealed", {"GBrr", "...."}, 0, 1, "Gb.. | rr..", moved(2, 0, false, true)},
        {"completing a rod uncovers every rod veiled with its piece, and no other",
         {"bbb.", "b...", "Cb:rr..", "Cr:gg..", "Cb:...."}, 1, 0, "bbbb | .... | rr.. | Cr:gg.. | ....",
         moved(1, 0, true, false, std::vector{2, 4})},
        {"refused: onto a covered rod", {"rrr.", "Cg:...."}, 0, 1, nullptr, {}, RodType::Covered},
        {"refused: from a frozen rod", {"F:rr..", "...."}, 0, 1, nullptr, {}},
        {"refused: onto a frozen rod", {"rr..", "F:...."}, 0, 1, nullptr, {}, RodType::Frozen},
        {"refused: from a covered rod", {"Cb:rr..", "...."}, 0, 1, nullptr, {}},
        {"refused: from an empty rod", {"....", "r..."}, 0, 1, nullptr, {}},
        {"refused: a complete rod never gives", {"rrrr", "...."}, 0, 1, nullptr, {}},
        {"refused: onto a complete rod", {"r...", "rrrr"}, 0, 1, nullptr, {}},
        {"refused: onto a top of another colour", {"r...", "bb.."}, 0, 1, nullptr, {}},
        {"refused: onto a full rod", {"r...", "grr"}, 0, 1, nullptr, {}},
        {"refused: onto a hidden top", {"r...", "bR.."}, 0, 1, nullptr, {}},
        {"refused: a hidden top lifts but no rod takes it", {"bbR.", "...."}, 0, 1, nullptr, {}},
        {"refused: a rod onto itself", {"rr..", "...."}, 0, 0, nullptr, {}},
        {"refused: an invalid source", {"rr..", "...."}, -1, 1, nullptr, {}},
        {"refused: an invalid target", {"rr..", "...."}, 0, 2, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnSortLevelModel model = Board(c.board);
        const std::string before = RodNotation::Describe(model);
        const bool expected = c.after != nullptr;
        // Asked before the move, since MoveFromTo changes the board and the answer would then be
        // about another position.
        EXPECT_EQ(model.CanMoveFromTo(c.from, c.to), expected);

        MoveData move;
        // Preset to a type that most cases do not expect, so a Normal or Covered result shows that
        // the model sets it even when it refuses the move.
        RodType targetType = RodType::Frozen;
        EXPECT_EQ(model.MoveFromTo(c.from, c.to, move, targetType), expected);
        EXPECT_EQ(targetType, c.targetType);
        EXPECT_EQ(RodNotation::Describe(model), expected ? c.after : before);
        if (expected) {
            EXPECT_EQ(move, c.move);
        } else {
            EXPECT_FALSE(move.IsSuccess);
        }
    }
}

TEST(ColumnSortLevelModelTest, LiftingTellsTheRunAndTheRodType) {
    // Rod 0 lifts two pieces, rods 1 and 2 are blocked by their type, rod 3 is complete, and rod 4
    // has a hidden piece on top. Indices 5 and -1 in the table lie outside the board and must
    // report Normal without lifting.
    const ColumnSortLevelModel model = Board({"bgg.", "Cr:rr..", "F:r...", "rrrr", "bbR."});
    struct Case {
        int rod;
        bool lifts;
        RodRun run;
        RodType type;
    };
    const RodElement green{RodElementType::Item, {RodItem::Donut, RodItemColor::Green}};
    // A hidden top piece does lift, as a run of 1 that keeps its hidden type. It is the target
    // that refuses it, as the move table shows.
    const RodElement hiddenRed{RodElementType::HiddenItem, {RodItem::Donut, RodItemColor::Red}};
    const Case cases[] = {
        {0, true, {green, 2}, RodType::Normal},  {1, false, {}, RodType::Covered},         {2, false, {}, RodType::Frozen},
        {3, false, {}, RodType::Normal},         {4, true, {hiddenRed, 1}, RodType::Normal}, {5, false, {}, RodType::Normal},
        {-1, false, {}, RodType::Normal},
    };
    for (const auto& c : cases) {
        RodRun run;
        RodType type = RodType::Covered;
        EXPECT_EQ(model.TryMoveFromRod(c.rod, run, type), c.lifts) << "rod " << c.rod;
        EXPECT_EQ(type, c.type) << "rod " << c.rod;
        // The run is compared only when something lifts; for a refused rod its content is left
        // open.
        if (c.lifts) {
            EXPECT_EQ(run, c.run) << "rod " << c.rod;
        }
    }
    EXPECT_TRUE(model.Rods()[0].NeedToBeSorted());
    EXPECT_TRUE(model.Rods()[1].NeedToBeSorted());  // a veiled rod's run counts 0
    // A complete rod is the one kind here that needs no more sorting, though its top run is as
    // long as it can be.
    EXPECT_FALSE(model.Rods()[3].NeedToBeSorted());
}

TEST(ColumnSortLevelModelTest, SolvedAndFailedBoards) {
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> board;
        bool solved;
        bool failed;
    };
    // A board has failed when it is unsolved, has no empty normal rod, and has no move that fits
    // whole. With "brr." and "grrr" the only move takes 3 pieces into 1 free slot, so it fails;
    // with "gr.." the run of 2 fits the room of 2 and play goes on. A rod is complete at its own
    // capacity, so "yyy" counts with three slots.
    const Case cases[] = {
        {"every rod complete or empty", {"rrrr", "bbbb", "...."}, true, false},
        {"no pieces at all", {"....", "...."}, true, false},
        {"solved with its only spare room frozen", {"rrrr", "F:...."}, true, false},
        {"a visible but unfinished rod", {"rrr.", "r...", "...."}, false, false},
        {"an empty normal rod keeps it alive", {"brr.", "grrr", "...."}, false, false},
        {"a move that fits whole keeps it alive", {"brr.", "gr.."}, false, false},
        {"only moves that fit in part", {"brr.", "grrr"}, false, true},
        {"an empty frozen rod is no empty rod", {"brr.", "grrr", "F:...."}, false, true},
        {"an empty covered rod is no empty rod", {"brr.", "grrr", "Cy:...."}, false, true},
        {"a frozen rod holding pieces is never solved", {"F:r...", "rrr."}, false, true},
        {"a covered rod holding pieces is not solved", {"Cy:rrrr", "...."}, false, false},
        {"a hidden top nobody takes", {"bbR.", "gggg", "yyy"}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ColumnSortLevelModel model = Board(c.board);
        EXPECT_EQ(model.IsLevelSolved(), c.solved);
        EXPECT_EQ(model.IsLevelFailed(), c.failed);
        // Playable means neither solved nor failed, so CanPlay must agree with the two answers
        // above on every board in the table.
        EXPECT_EQ(model.CanPlay(), !c.solved && !c.failed);
    }
}

TEST(ColumnSortLevelModelTest, UndoPutsOnlyThePiecesBack) {
    ColumnSortLevelModel model = Board({"Grr.", "....", "b...", "Cb:yy.."});
    MoveData move;
    RodType type;
    ASSERT_TRUE(model.MoveFromTo(0, 1, move, type));
    // The undo check below means something only if this move really uncovered the hidden piece: G
    // becomes g, and undo must bring back the two r pieces without hiding it again.
    ASSERT_TRUE(move.RevealNext);
    // The indices are those of the original move, not swapped: pieces return from rod 1 to rod 0.
    model.UndoMove(0, 1, move.MovedCount);
    EXPECT_EQ(RodNotation::Describe(model), "grr. | .... | b... | Cb:yy..");

    // A lifted veil stays lifted.
    ColumnSortLevelModel veiled = Board({"bbb.", "b...", "Cb:yy.."});
    // The b from rod 1 completes rod 0, which lifts the veil of rod 2.
    ASSERT_TRUE(veiled.MoveFromTo(1, 0, move, type));
    veiled.UndoMove(1, 0, 1);
    EXPECT_EQ(RodNotation::Describe(veiled), "bbb. | b... | yy..");

    // Invalid indices, too few pieces or too little room change nothing.
    const std::string before = RodNotation::Describe(veiled);
    // On "bbb. | b... | yy..": index 3 is past the last rod, rod 0 has only 3 pieces to return
    // when 4 are asked for, and rod 2 has room for 2 when 3 are. A count of 0 and a rod paired
    // with itself are ignored too.
    const std::tuple<int, int, int> ignored[] = {{-1, 0, 1}, {0, 3, 1}, {1, 0, 4}, {2, 0, 3}, {1, 0, 0}, {0, 0, 1}};
    for (const auto& [from, to, count] : ignored) {
        veiled.UndoMove(from, to, count);
        EXPECT_EQ(RodNotation::Describe(veiled), before) << from << "->" << to << " x" << count;
    }
}

TEST(ColumnSortLevelModelTest, ExtraRodsJoinTheBoardUpToThree) {
    // Both rods are full with different tops, so nothing can move and the board has failed. The
    // first extra rod alone must bring it back to life, because an empty normal rod keeps a board
    // playable.
    ColumnSortLevelModel model = Board({"brrrr", "gbbbb"});
    EXPECT_TRUE(model.IsLevelFailed());
    for (int i = 0; i < ColumnSortLevelModel::MaxExtraRodCount; ++i) {
        ASSERT_TRUE(model.CanAddExtraRod());
        int rodIndex = -1, extraIndex = -1;
        // Starts as a frozen rod of one slot, so the comparison below shows that the model hands
        // back the rod it really added.
        RodDataModel rod(RodType::Frozen, 1);
        ASSERT_TRUE(model.TryAddExtraRod(rodIndex, extraIndex, rod));
        // Extra rods are appended, so the two original rods keep their indices and the first extra
        // one gets index 2.
        EXPECT_EQ(rodIndex, 2 + i);
        EXPECT_EQ(extraIndex, i);
        EXPECT_EQ(rod, RodDataModel(RodType::Normal, 4));  // four slots even among rods of five
        EXPECT_FALSE(model.IsLevelFailed());
    }
    EXPECT_FALSE(model.CanAddExtraRod());
    int rodIndex = -1, extraIndex = -1;
    RodDataModel rod;
    EXPECT_FALSE(model.TryAddExtraRod(rodIndex, extraIndex, rod));
    EXPECT_EQ(model.ExtraRodsCount(), 3);

    MoveData move;
    RodType type;
    // The run of four r fills the four-slot extra rod exactly, so it counts as complete although
    // the original rods have five slots.
    ASSERT_TRUE(model.MoveFromTo(0, 2, move, type));
    EXPECT_EQ(RodNotation::Describe(model), "b.... | gbbbb | rrrr | .... | ....");
    EXPECT_TRUE(move.IsRodCompleted);
}

}  // namespace
}  // namespace parlor::columnsort
