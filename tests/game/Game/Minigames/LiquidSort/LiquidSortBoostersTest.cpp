/*
 * Plays the three boosters (extra bottle, undo and shuffle) on small boards written as text and
 * compares the board afterwards, again as text. Each test sets up a board with Play, asks a
 * command whether it may run and what its status says, executes it, then reads the bottles, moves
 * and flags of the shared level. The level carries over from step to step, so a later expectation
 * often rests on an earlier pour, undo or flag, and the steps of one board cannot be reordered.
 * Refusals are checked by their exact reason text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/LiquidSort/Commands/AddExtraBottleCommand.h"
#include "Game/Minigames/LiquidSort/Commands/LQSShuffleBoosterCommand.h"
#include "Game/Minigames/LiquidSort/Commands/LQSUndoCommand.h"
#include "Game/Minigames/LiquidSort/Extensions/BottleModelExtensions.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortLevelFixture.h"

namespace parlor::liquidsort {
namespace {

using test::Bottle;
using test::Reason;
using test::Text;
using test::Texts;

class LiquidSortBoosterTest : public test::LiquidSortMoveTest {
protected:
    AddExtraBottleCommand& Extra() { return AddExtraBottleCommandExtensions::GetAddExtraBottleCommand(Commands()); }
    LQSUndoCommand& Undo() { return LQSUndoCommandExtensions::GetLQSUndoCommand(Commands()); }
    LQSShuffleBoosterCommand& Shuffle(int bottle) {
        // A negative index passes null data, which stands for a shuffle requested before a bottle
        // is chosen. Otherwise the data holds the level's own bottle object, not a copy, and the
        // index must lie within the current board.
        auto data = bottle < 0 ? nullptr
                               : std::make_shared<LQSShuffleBoosterAdditionalData>(
                                     std::shared_ptr<const BottleModel>(level->Bottles[static_cast<std::size_t>(bottle)]));
        return LQSShuffleBoosterCommandExtensions::GetLQSShuffleBoosterCommand(Commands(), data);
    }
    // Returns the status and puts the verdict in allowed, so a test can inspect both a refusal and
    // an offer. Nothing is executed here.
    std::shared_ptr<const LQSShuffleBoosterCommand::Status> ShuffleStatus(int bottle, bool& allowed) {
        std::shared_ptr<const LQSShuffleBoosterCommand::Status> status;
        allowed = Shuffle(bottle).CanExecute(status, true);
        return status;
    }
};

TEST_F(LiquidSortBoosterTest, ExtraBottlesJoinTheirRowUpToThreeAndReviveALostLevel) {
    struct RowCase {
        std::vector<int> before, after;
    };
    // With rows 4 and 4 the last one grows, with 3 and 5 the shorter first one does, and with 7
    // and 7 the bottle opens a third row of one.
    for (const RowCase& c : {RowCase{{4, 4}, {4, 5}}, RowCase{{7, 7}, {7, 7, 1}}, RowCase{{3, 5}, {4, 5}}}) {
        // The number of bottles has to equal the sum of the two rows, 8 for {4, 4} and 14 for {7,
        // 7}, so that the row sizes describe the board.
        std::vector<std::string> bottles(static_cast<std::size_t>(c.before[0] + c.before[1]), "ab..");
        Play(bottles, c.before);
        Extra().Execute();
        EXPECT_EQ(*level->PlatformSizes, c.after);
        EXPECT_EQ(Text(*level->Bottles.back()), "....");
    }

    // Both open bottles are full and the empty one is frozen, so no pour exists until an extra
    // bottle arrives.
    Play({"abab", "baba", "F:...."});
    LiquidSortModelContainer::MoveRecord none;
    level->SetIsLevelFailed(true);
    for (int added = 0; added < 3; ++added) {
        std::shared_ptr<const AddExtraBottleCommand::Status> status;
        ASSERT_TRUE(Extra().CanExecute(status, true)) << status->ReasonMessage;
        // Ids continue after the three original bottles, giving 3, 4 and 5, while the extra index
        // counts 0, 1 and 2.
        EXPECT_EQ(status->BottleId, 3 + added);
        EXPECT_EQ(status->ExtraBottleIndex, added);
        Extra().Execute();
        EXPECT_FALSE(level->IsLevelFailed()) << "an extra bottle after a loss makes the level playable";
    }
    EXPECT_EQ(Reason(Extra()), "Maximum amount of extra bottles is used");
    EXPECT_EQ(level->ExtraBottlesCount, 3);
    // Bottle 3 is the first extra one, so the b on top of bottle 0 now has somewhere to go. An
    // empty reason means the move is accepted.
    EXPECT_EQ(Reason(Move(0, 3)), "") << "pours are accepted again";

    // Never paid for nothing: not once the level is solved, and not without a level.
    Play({"aaaa!", "...."});
    level->SetIsLevelSolved(true);
    EXPECT_EQ(Reason(Extra()), "Level is solved");
    containers->DestroyContainer<LiquidSortModelContainer>();
    EXPECT_EQ(Reason(Extra()), "No level anymore");
}

TEST_F(LiquidSortBoosterTest, UndoTakesBackPoursInReverseButKeepsRevealsAndLiftedVeils) {
    Play({"Bba.", "b...", "....", "b:cc..", "a..."});
    Move(0, 2).Execute();  // a onto the empty bottle
    Move(0, 1).Execute();  // b onto b; the hidden B under it comes up
    ASSERT_EQ(Texts(level->Bottles), (std::vector<std::string>{"b...", "bb..", "a...", "b:cc..", "a..."}));
    Undo().Execute();
    EXPECT_EQ(Texts(level->Bottles), (std::vector<std::string>{"bb..", "b...", "a...", "b:cc..", "a..."}))
        << "the revealed unit stays visible under the returned run";
    // Undo runs backwards: the b went back first, now the a leaves bottle 2 for bottle 0. Bottle 0
    // started as Bba. and ends as bba., since its hidden unit stays revealed.
    Undo().Execute();
    EXPECT_EQ(Texts(level->Bottles), (std::vector<std::string>{"bba.", "b...", "....", "b:cc..", "a..."}));
    std::shared_ptr<const LQSUndoCommand::Status> status;
    EXPECT_FALSE(Undo().CanExecute(status, true)) << "a third undo after two pours";
    EXPECT_EQ(status->ReasonMessage, "");

    // A completion is undone; the veil it lifted stays lifted.
    Play({"bbb.", "b...", "b:cc..", "acac"});
    // The fourth b completes bottle 0, and that completion lifts the b veil from bottle 2, so one
    // pour changes three bottles.
    Move(1, 0).Execute();
    ASSERT_EQ(Texts(level->Bottles), (std::vector<std::string>{"bbbb!", "....", "cc..", "acac"}));
    std::shared_ptr<const LQSUndoCommand::Status> last;
    ASSERT_TRUE(Undo().CanExecute(last, true));
    EXPECT_EQ(last->OriginalSourceRodIndex, 1);
    EXPECT_EQ(last->OriginalTargetRodIndex, 0);
    EXPECT_TRUE(last->IsOriginalTargetRodCompleted);
    EXPECT_EQ(last->MoveAmount, 1);
    Undo().Execute();
    EXPECT_EQ(Texts(level->Bottles), (std::vector<std::string>{"bbb.", "b...", "cc..", "acac"}));

    // Two grounds for refusal now hold, as the single pour is already undone and the level is
    // lost. The reason names the lost level, not the empty history.
    level->SetIsLevelFailed(true);
    EXPECT_EQ(Reason(Undo()), "Level is either lost: True or solved: False");
}

TEST_F(LiquidSortBoosterTest, ShuffleReordersWholeRunsOfOfferedBottlesAndNeverLeavesTheBoardStuck) {
    // Groups bottom up: a run of one visible colour, or one hidden unit.
    const auto groups = BottleModelExtensions::CutIntoGroups(*Bottle("aaba"));
    // From the bottom the groups are aa, b and a. The upper a stays a group of its own because b
    // separates it from the others.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].size(), 2u);
    const auto orders = BottleModelExtensions::VisiblyDifferentOrders(*Bottle("aaba"));
    std::vector<std::string> texts;
    for (const auto& items : orders) texts.push_back(Text(BottleModel(items)));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "baaa"), texts.end()) << "B, A, A, A has another signature";
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "aaba"), texts.end()) << "the same visible order is no shuffle";
    // A draw that keeps the order still changes it visibly.
    auto same = BottleModelExtensions::CutIntoGroups(*Bottle("aab."));
    // The picker returns the highest index it is offered, so the result does not depend on chance.
    // The 4 is the slot count: three units come back with one empty slot above them.
    BottleModelExtensions::ShuffleUnitsWithVisibleChange(same, [](int n) { return n - 1; });
    EXPECT_EQ(Text(BottleModel(BottleModelExtensions::Assemble(same, 4))), "baa.");

    // Offered: only bottles that are none of empty, completed, veiled, frozen, single-coloured.
    Play({"aab.", "bbbb!", "c:abab", "F:ab..", "aa..", "....", "abab"});
    bool allowed = true;
    auto status = ShuffleStatus(-1, allowed);
    EXPECT_FALSE(allowed);
    EXPECT_TRUE(status->RequiresBoosterParameters) << "a bottle must be chosen first";
    std::vector<int> offered;
    // Walking the level's bottles in index order makes the list comparable whatever order the
    // status keeps its models in.
    for (std::size_t i = 0; i < level->Bottles.size(); ++i)
        if (status->GameItemModels.contains(level->Bottles[i])) offered.push_back(static_cast<int>(i));
    EXPECT_EQ(offered, (std::vector<int>{0, 6}));
    for (const int refused : {1, 2, 3, 4, 5}) {
        ShuffleStatus(refused, allowed);
        EXPECT_FALSE(allowed) << "bottle " << refused;
    }

    // A hidden unit landing where a visible one was is revealed; a visible one stays visible.
    Play({"Abb.", "...."});
    status = ShuffleStatus(0, allowed);
    ASSERT_TRUE(allowed);
    ASSERT_TRUE(status->RevealedIndexes.has_value());
    // The groups are the hidden A and the run bb, so the one other order is b, b, A. The A lands
    // in slot 2, where a visible b was, and must therefore come up.
    EXPECT_EQ(*status->RevealedIndexes, std::vector<int>{2});
    Shuffle(0).Execute();
    EXPECT_EQ(Texts(level->Bottles), (std::vector<std::string>{"bba.", "...."}));

    // With no empty bottle, only an order that leaves a pour is taken: B under A, A.
    Play({"aab.", "bbba", "F:...."});
    status = ShuffleStatus(0, allowed);
    ASSERT_TRUE(allowed);
    EXPECT_EQ(Text(BottleModel(status->ShuffledItems)), "baa.");
    // Stands in for an earlier pour, so that the empty history after the shuffle proves it was
    // cleared.
    level->Moves.emplace_back();
    Shuffle(0).Execute();
    EXPECT_EQ(Texts(level->Bottles), (std::vector<std::string>{"baa.", "bbba", "F:...."}));
    EXPECT_TRUE(level->Moves.empty()) << "no undo across a shuffle";

    // A bottle no order can help is not offered, so no shuffle is paid for and reverted.
    Play({"abab", "baba", "F:...."});
    status = ShuffleStatus(-1, allowed);
    EXPECT_FALSE(allowed);
    // Unlike the earlier call without a bottle, this one does not ask for a choice, because both
    // open bottles are full in every order and no candidate remains.
    EXPECT_FALSE(status->RequiresBoosterParameters);
    EXPECT_TRUE(status->GameItemModels.empty());
    level->SetIsLevelSolved(true);
    EXPECT_EQ(Reason(Shuffle(-1)), "Level is either lost: False or solved: True");
}

}  // namespace
}  // namespace parlor::liquidsort
