/*
 * Runs pours through the command service on small text boards and checks what each one changes,
 * refuses and sets off. The tests set up a board with Play, act through Move, Pour or a command's
 * own accessors, and compare the bottles' texts or the results gathered below the pour. In a text
 * the lowest unit comes first: a capital is a hidden unit, a dot a free slot, "F:" a frozen
 * bottle, a letter with a colon a veil of that colour, and a closing "!" a completed bottle. Play
 * replaces the level container, so a board starts without recorded moves, while the meta-game's
 * totals carry over within a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/LiquidSort/Commands/LoseLiquidSortLevelCommand.h"
#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Commands/UnfreezeBottlesCommand.h"
#include "Game/Minigames/LiquidSort/Commands/UnveilHiddenBottleCommand.h"
#include "Game/Minigames/LiquidSort/Commands/UnveilHiddenBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Commands/WinLiquidSortLevelCommand.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortLevelFixture.h"

namespace parlor::liquidsort {
namespace {

using test::LiquidSortMoveTest;
using test::Reason;
using test::Texts;

// Refused and allowed pours share one table: a refusal has to leave the board and the move list
// untouched, while an allowed pour has to match both the forecast in its status and the board
// after Execute.
TEST_F(LiquidSortMoveTest, PoursFollowTheRuleAndRefusalsNameTheirReason) {
    struct Case {
        std::string name;
        std::vector<std::string> bottles;
        int from, to;
        std::string reason;  // empty: the pour is allowed
        // The forecast the status must give before the pour runs. For baaa onto aa.. the top run
        // is 3 and the target has 2 free slots, so 2 units move, 1 stays behind and the first
        // lands at index 2.
        int moved = 0, remaining = 0, targetStart = -1;
        bool completes = false;
        // The board after Execute, including a reveal that follows the pour; read for allowed
        // cases only.
        std::vector<std::string> after = {};
    };
    // A full target need not be a completed one: aa.. onto Aa.. gives Aaaa, which stays open
    // because its lowest unit is still hidden. In the run of 4 the extra b... keeps the board
    // unsolved, so that pour does not go on to the level win.
    const std::vector<Case> cases = {
        {"different colours", {"baaa", "bb.."}, 0, 1, "Target Rod had different item types."},
        {"a partial pour", {"baaa", "aa.."}, 0, 1, "", 2, 1, 2, true, {"ba..", "aaaa!"}},
        {"a run of 4 completes an empty bottle", {"aaaa", "....", "b..."}, 0, 1, "", 4, 0, 0, true, {"....", "aaaa!", "b..."}},
        {"a run of 3 does not", {"aaa.", "....", "b..."}, 0, 1, "", 3, 0, 0, false, {"....", "aaa.", "b..."}},
        {"a hidden unit under a matching top", {"aa..", "Aa..", "b..."}, 0, 1, "", 2, 0, 2, false, {"....", "Aaaa", "b..."}},
        {"a matching top on a hidden other colour", {"aa..", "Ba..", "b..."}, 0, 1, "", 2, 0, 2, false, {"....", "Baaa", "b..."}},
        {"veiled target", {"aa..", "b:a...", "b..."}, 0, 1, "Target Rod has no room for rod item."},
        {"frozen target", {"aa..", "F:....", "b..."}, 0, 1, "Target Rod has no room for rod item."},
        {"full target", {"aa..", "bbab"}, 0, 1, "Target Rod has no room for rod item."},
        {"completed source", {"aaaa!", "...."}, 0, 1, "Source bottle is filled"},
        {"veiled source", {"b:aa..", "...."}, 0, 1, "Source bottle is covered"},
        {"frozen source", {"F:aa..", "...."}, 0, 1, "Source bottle is frozen"},
        {"empty source", {"....", "...."}, 0, 1, "Source bottle is empty"},
        {"hidden top onto a visible top", {"bA..", "a..."}, 0, 1, ""},
        {"hidden top into an empty bottle", {"bAA.", "....", "b..."}, 0, 1, "", 0, 0, 0, false, {"baa.", "....", "b..."}},
        {"source out of range", {"aa..", "...."}, -1, 1, "Source Rod index is out of range."},
        {"source past the end", {"aa..", "...."}, 2, 1, "Source Rod index is out of range."},
        {"target out of range", {"aa..", "...."}, 0, 2, "Target Rod index is out of range."},
        {"into itself", {"aa..", "...."}, 0, 0, "Source and target bottle are the same."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.bottles);
        // Taken before the command is asked, so a check that altered the board would show up as
        // well.
        const auto before = Texts(level->Bottles);
        MoveBottleItemCommand& move = Move(c.from, c.to);
        std::shared_ptr<const MoveBottleItemCommand::Status> status;
        const bool allowed = move.CanExecute(status, true);
        // This refusal carries no text, and an empty reason otherwise means allowed, so the case
        // is picked out by its name. Renaming it in the table alone would send it down the allowed
        // path.
        const bool silentRefusal = c.name == "hidden top onto a visible top";
        if (!c.reason.empty() || silentRefusal) {
            EXPECT_FALSE(allowed);
            EXPECT_EQ(status->ReasonMessage, c.reason);
            // Caught by hand and not with EXPECT_THROW because the message matters: the command's
            // name, a colon and a space, then the reason, which is empty for the silent refusal.
            try {
                move.Execute();
                ADD_FAILURE() << "a refused pour executed";
            } catch (const CommandCantExecuteException& error) {
                EXPECT_EQ(std::string(error.what()), "MoveBottleItemCommand: " + c.reason);
            }
            EXPECT_EQ(Texts(level->Bottles), before);
            EXPECT_TRUE(level->Moves.empty());
            continue;
        }
        ASSERT_TRUE(allowed) << status->ReasonMessage;
        // An allowed pour may forecast 0 units: bAA. into an empty bottle moves nothing, and the
        // reveal after it is what turns the source into baa.
        EXPECT_EQ(status->MoveRodElementAmount, c.moved);
        EXPECT_EQ(status->AmountRemainingAtSource(), c.remaining);
        EXPECT_EQ(status->TargetRodStartElementIndex, c.targetStart);
        EXPECT_EQ(status->IsTargetRodCompleted, c.completes);
        move.Execute();
        EXPECT_EQ(Texts(level->Bottles), c.after);
        ASSERT_EQ(level->Moves.size(), 1u) << "every pour is recorded, also one that moved nothing";
        // A recorded move pairs the parameters with the status of the pour, so the amount can be
        // read back later.
        EXPECT_EQ(level->Moves[0].first, (MoveBottleItemCommandParams{c.from, c.to}));
        EXPECT_EQ(level->Moves[0].second.MoveRodElementAmount, c.moved);
    }

    // No container, and a level that is over.
    Play({"aa..", "...."});
    // The fixture's own pointer still holds the level, so the refusal comes from the container
    // being gone and not from the bottles.
    containers->DestroyContainer<LiquidSortModelContainer>();
    EXPECT_EQ(Reason(Move(0, 1)), "No level anymore");
    for (const bool solved : {true, false}) {
        Play({"aa..", "...."});
        // Either flag alone has to refuse a pour that the bottles themselves would allow.
        solved ? level->SetIsLevelSolved(true) : level->SetIsLevelFailed(true);
        EXPECT_EQ(Reason(Move(0, 1)), "Level is won of lost");
    }
}

TEST_F(LiquidSortMoveTest, TheFollowUpsRunAsChildrenOfThePourInTheirOrder) {
    // Hidden A, hidden A, hidden B under the poured run: the two A are revealed.
    Play({"BAAc", "....", "...."});
    // The c leaves and bares hidden units at indexes 2, 1 and 0. The reveal starts at 2 and counts
    // downwards while the colour stays the same, so its count is 2 and the B stays hidden.
    CommandContext context = Pour(0, 1);
    auto reveals = ResultsOf<UnveilHiddenBottleItemCommand::Result>(context);
    ASSERT_EQ(reveals.size(), 1u);
    EXPECT_EQ(reveals[0]->Status.ItemStartIndex, 2);
    EXPECT_EQ(reveals[0]->Status.Count, 2);
    EXPECT_EQ(Texts(level->Bottles), (std::vector<std::string>{"Baa.", "c...", "...."}));

    // Completing x lifts every x veil on any row and thaws only its frozen row neighbours; the
    // reveal, veils, thaw, then nothing else (the board is not finished, not lost).
    Play({"F:....", "xxx.", "F:....", "x...", "x:bb..", "F:....", "x:cc..", "y:bAbc"}, std::vector<int>{3, 3, 2});
    // Rows of 3, 3 and 2 hold bottles 0-2, 3-5 and 6-7. Bottle 1 becomes xxxx, so its neighbours 0
    // and 2 thaw. Bottle 3 ends up empty, which leaves no hidden top to reveal and gives the
    // player a usable bottle, so the level is not lost.
    context = Pour(3, 1);
    std::vector<std::string> order;
    // Results are told apart by type, and one that fits none of the five is passed over. A command
    // that ran twice would add its name twice and fail the comparison.
    for (const auto& result : context.DescendentResults) {
        if (dynamic_cast<const UnveilHiddenBottleItemCommand::Result*>(result.get())) order.push_back("reveal");
        if (dynamic_cast<const UnveilHiddenBottleCommand::Result*>(result.get())) order.push_back("veils");
        if (dynamic_cast<const UnfreezeBottlesCommand::Result*>(result.get())) order.push_back("thaw");
        if (dynamic_cast<const WinLiquidSortLevelCommand::Result*>(result.get())) order.push_back("win");
        if (dynamic_cast<const LoseLiquidSortLevelCommand::Result*>(result.get())) order.push_back("lose");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"veils", "thaw"}));
    EXPECT_EQ(ResultsOf<UnveilHiddenBottleCommand::Result>(context)[0]->Status.BottleIndexes, (std::vector<int>{4, 6}))
        << "every x veil, on any row, and no other";
    EXPECT_EQ(ResultsOf<UnfreezeBottlesCommand::Result>(context)[0]->Status.UnfrozenBottleIndexes, (std::vector<int>{0, 2}));
    // Lifting a veil or thawing changes the cover only: the units below keep their places, and the
    // y veil stays because x was the completed colour.
    EXPECT_EQ(Texts(level->Bottles),
              (std::vector<std::string>{"....", "xxxx!", "....", "....", "bb..", "F:....", "cc..", "y:bAbc"}))
        << "bottle 5 is on the next row";

    // The first and last bottles of a row have one neighbour.
    Play({"xxx.", "F:....", "F:....", "x..."}, std::vector<int>{2, 2});
    // Bottle 2 stands right after bottle 1 but opens the second row, so completing bottle 0 thaws
    // bottle 1 and stops there.
    context = Pour(3, 0);
    EXPECT_EQ(ResultsOf<UnfreezeBottlesCommand::Result>(context)[0]->Status.UnfrozenBottleIndexes, std::vector<int>{1});
}

TEST_F(LiquidSortMoveTest, TheWinNamesTheFirstUnfinishedBottleAndOnceSolvedRunsTheLevelWin) {
    // Bottle 2 is unfinished as well; the refusal names the lowest index, 0.
    Play({"aa..", "bbbb!", "ab.."});
    EXPECT_EQ(Reason(WinLiquidSortLevelCommandExtensions::GetWinLiquidSortLevelCommand(Commands())), "Rod at index 0 is not finished");
    // A single colour is not enough: b... still has free slots and counts as unfinished.
    Play({"aaaa!", "b...", "...."});
    EXPECT_EQ(Reason(WinLiquidSortLevelCommandExtensions::GetWinLiquidSortLevelCommand(Commands())), "Rod at index 1 is not finished");

    // The winning pour runs the level win; the loss check after it leaves the solved level alone.
    Play({"aaa.", "bbbb!", "a...", "F:...."});
    // Read just before the pour, so the check rests on the difference of 1 and not on the total
    // the save happens to hold.
    const int wonBefore = Meta()->LevelProgressionModel.TotalLevelsWon;
    // The level win takes the container out of the service, so the flags can be checked only
    // through a pointer the test holds itself.
    std::shared_ptr<LiquidSortModelContainer> played = level;
    // This leaves aaaa, bbbb, an empty bottle and a frozen empty one; neither kind of empty bottle
    // stands in the way of the win.
    const CommandContext context = Pour(2, 0);
    EXPECT_EQ(ResultsOf<WinLiquidSortLevelCommand::Result>(context).size(), 1u);
    EXPECT_EQ(ResultsOf<WinMinigameCommand::Result>(context).size(), 1u) << "the meta-game's win runs below it";
    EXPECT_TRUE(ResultsOf<LoseLiquidSortLevelCommand::Result>(context).empty());
    EXPECT_TRUE(played->IsLevelSolved());
    EXPECT_FALSE(played->IsLevelFailed());
    EXPECT_EQ(Meta()->LevelProgressionModel.TotalLevelsWon, wonBefore + 1);
    EXPECT_EQ(containers->GetContainer<LiquidSortModelContainer>(), nullptr) << "the level win ends the level";
    EXPECT_EQ(Reason(LoseLiquidSortLevelCommandExtensions::GetLoseLiquidSortLevelCommand(Commands())), "Not playing a level");
}

TEST_F(LiquidSortMoveTest, TheLossNeedsNoUsableEmptyBottleAndNoWholeRunPour) {
    struct Case {
        std::string name;
        std::vector<std::string> bottles;
        bool lost;
    };
    // In the partial case the run of 2 on abaa finds 1 free slot in baa., so the level is lost
    // although a pour is still legal. With ba.. it finds 2 slots and fits whole, so play goes on.
    const std::vector<Case> cases = {
        {"a usable empty bottle", {"abab", "baba", "...."}, false},
        {"only frozen and veiled empties", {"abab", "baba", "F:....", "a:...."}, true},
        {"only a partial pour left", {"abaa", "babb", "baa.", "F:...."}, true},
        {"a whole run still fits", {"abaa", "babb", "ba..", "F:...."}, false},
        {"solved is never lost", {"aaaa!", "F:...."}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.bottles);
        // The static rule and the command's own check are asked separately and have to agree on
        // the same board.
        EXPECT_EQ(LoseLiquidSortLevelCommand::IsLevelLost(level->Bottles), c.lost);
        auto& lose = LoseLiquidSortLevelCommandExtensions::GetLoseLiquidSortLevelCommand(Commands());
        std::shared_ptr<const LoseLiquidSortLevelCommand::Status> status;
        EXPECT_EQ(lose.CanExecute(status, true), c.lost);
        // Executed only where the check allows it, since a refused Execute throws.
        if (c.lost) {
            lose.Execute();
            EXPECT_TRUE(level->IsLevelFailed());
        }
    }

    // A pour that leaves only a partial pour ends the level as lost.
    Play({"baaa", "abab", "aab.", "aab.", "F:...."});
    // The b leaves bottle 3 as aa.. and makes bottle 2 aabb. The run of 3 on bottle 0 then finds
    // only 2 free slots in bottle 3, and no other top has a matching bottle with room, so the loss
    // check below the pour ends the level.
    const CommandContext context = Pour(3, 2);
    EXPECT_EQ(Texts(level->Bottles), (std::vector<std::string>{"baaa", "abab", "aabb", "aa..", "F:...."}));
    EXPECT_EQ(ResultsOf<LoseLiquidSortLevelCommand::Result>(context).size(), 1u);
    EXPECT_TRUE(level->IsLevelFailed());
    EXPECT_EQ(Reason(Move(0, 3)), "Level is won of lost") << "the partial pour is not offered any more";
}

TEST_F(LiquidSortMoveTest, EachCommandHasItsAccessorsResultDelegateAndListener) {
    Play({"xxx.", "F:....", "x...", "bAbB", "x:....", "...."}, std::vector<int>{3, 3});
    // One object listens to all six commands, so heard keeps a single order across them, which
    // separate listeners would lose.
    struct Recorder : IMoveBottleItemCommandListener,
                      IUnveilHiddenBottleItemCommandListener,
                      IUnveilHiddenBottleCommandListener,
                      IUnfreezeBottlesCommandListener,
                      IWinLiquidSortLevelCommandListener,
                      ILoseLiquidSortLevelCommandListener {
        std::vector<std::string> heard;
        void OnMoveBottleItemCommand(const MoveBottleItemCommand::Result&, const CommandContext&) override { heard.push_back("move"); }
        void OnUnveilHiddenBottleItemCommand(const UnveilHiddenBottleItemCommand::Result&, const CommandContext&) override {
            heard.push_back("reveal");
        }
        void OnUnveilHiddenBottleCommand(const UnveilHiddenBottleCommand::Result&, const CommandContext&) override {
            heard.push_back("veils");
        }
        void OnUnfreezeBottlesCommand(const UnfreezeBottlesCommand::Result&, const CommandContext&) override { heard.push_back("thaw"); }
        void OnWinLiquidSortLevelCommand(const WinLiquidSortLevelCommand::Result&, const CommandContext&) override {
            heard.push_back("win");
        }
        void OnLoseLiquidSortLevelCommand(const LoseLiquidSortLevelCommand::Result&, const CommandContext&) override {
            heard.push_back("lose");
        }
    } recorder;
    std::vector<std::string> delegates;
    CommandService& commands = Commands();
    MoveBottleItemCommandExtensions::RegisterMoveBottleItemCommand(commands, recorder);
    UnveilHiddenBottleItemCommandExtensions::RegisterUnveilHiddenBottleItemCommand(commands, recorder);
    UnveilHiddenBottleCommandExtensions::RegisterUnveilHiddenBottleCommand(commands, recorder);
    UnfreezeBottlesCommandExtensions::RegisterUnfreezeBottlesCommand(commands, recorder);
    WinLiquidSortLevelCommandExtensions::RegisterWinLiquidSortLevelCommand(commands, recorder);
    LoseLiquidSortLevelCommandExtensions::RegisterLoseLiquidSortLevelCommand(commands, recorder);
    // A delegate is registered beside the listener of the same command, and both must be called.
    // BottleIndex names the completed bottle, 0 here, not the unveiled bottle 4.
    const UnveilHiddenBottleCommandResultDelegate veils = [&](const UnveilHiddenBottleCommand::Result& result, const CommandContext&) {
        delegates.push_back("veils of " + std::to_string(result.Params.BottleIndex));
    };
    UnveilHiddenBottleCommandExtensions::RegisterUnveilHiddenBottleCommand(commands, veils);

    // Get hands out the cached command of those parameters.
    EXPECT_EQ(&Move(2, 0), &Move(2, 0));
    // Direction is part of the parameters, so 2 to 0 and 0 to 2 are different commands.
    EXPECT_NE(&Move(2, 0), &Move(0, 2));
    EXPECT_EQ(&UnfreezeBottlesCommandExtensions::GetUnfreezeBottlesCommand(commands, 0),
              &UnfreezeBottlesCommandExtensions::GetUnfreezeBottlesCommand(commands, 0));

    MoveBottleItemCommandExtensions::ExecuteMoveBottleItemCommand(commands, 2, 0);  // completes x: veil 4, thaw 1
    // Depends on the pour before it, which emptied bottle 2: onto a visible top the hidden one
    // would be refused. In bAbB only index 3 is revealed, because the unit below it is already
    // visible.
    MoveBottleItemCommandExtensions::ExecuteMoveBottleItemCommand(commands, 3, 2);  // moves nothing, reveals the hidden top of bottle 3
    // Neither win nor lose is heard: bAbb is unfinished, and usable empty bottles remain.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"move", "veils", "thaw", "move", "reveal"}))
        << "a pour's listeners first, then its children's";
    EXPECT_EQ(delegates, std::vector<std::string>{"veils of 0"});

    // Executing a refused follow-up throws with its reason too.
    try {
        // Bottle 0 is xxxx by now, with a visible top, so there is nothing to reveal.
        UnveilHiddenBottleItemCommandExtensions::ExecuteUnveilHiddenBottleItemCommand(commands, 0);
        ADD_FAILURE() << "a refused reveal executed";
    } catch (const CommandCantExecuteException& error) {
        EXPECT_EQ(std::string(error.what()), "UnveilHiddenBottleItemCommand: Next item is not hidden");
    }
    // Bottle 3 is bAbb here: full, but of mixed colours, so it can neither lift a veil nor thaw a
    // neighbour.
    EXPECT_EQ(Reason(UnveilHiddenBottleCommandExtensions::GetUnveilHiddenBottleCommand(commands, 3)), "Bottle is not completed");
    EXPECT_EQ(Reason(UnfreezeBottlesCommandExtensions::GetUnfreezeBottlesCommand(commands, 3)), "Bottle is not completed");
}

}  // namespace
}  // namespace parlor::liquidsort
