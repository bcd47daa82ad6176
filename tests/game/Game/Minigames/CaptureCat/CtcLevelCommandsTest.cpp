/*
 * Drives the commands of the cat-and-block board through the command service and reads the results
 * back from the board, the container and the command statuses. Levels are drawn as text and set up
 * by the fixture, and a test may set up several in turn, so block and cat ids refer to the level
 * set up last. One table covers refusals: it asks, then executes, and compares a dump of the state
 * from before and after. The other tests follow accepted commands: group moves, capacity spent by
 * captures and spawns, and a clock that fails and re-opens the level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CtcCommandFixture.h"
#include "CtcLevelFixture.h"
#include "Framework/Vantor/Commands/CommandCantExecuteException.h"
#include "Game/Minigames/CaptureCat/Commands/AddExtraTimeCommand.h"
#include "Game/Minigames/CaptureCat/Commands/CaptureCatCommand.h"
#include "Game/Minigames/CaptureCat/Commands/DeselectBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/DestroyBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/LoseCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/MoveBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/SelectBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/SpawnCatCommand.h"
#include "Game/Minigames/CaptureCat/Commands/UpdateTimerCommand.h"
#include "Game/Minigames/CaptureCat/Commands/WinCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPApplyColorVariantCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPBalloonBoosterCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetBoosterCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeEndedCommand.h"

namespace parlor::capturecat {
namespace {

using test::Block;
using test::DrawLevel;
using Cells = std::vector<Vector2Int>;
using test::R;
using test::B;
using test::G;

// Builds the shared read-only list that the move command takes. The cells are absolute targets,
// one for each cell of the block, not an offset: {{1, 0}} sends block 0 from (0, 0) to (1, 0).
std::shared_ptr<const Cells> Move(Cells cells) { return std::make_shared<const Cells>(std::move(cells)); }

// Seven columns, four rows; a box at (6, 0) opening left onto (5, 0) with a blue and a red cat.
// Blocks: 0 red (0, 0) of 2, 1 blue (3, 0) locked vertical, 2 red (0, 3) and 3 blue (1, 3) a
// group, 4 green (5, 3) already destroyed, 5 red (4, 2) and (5, 2) of 3. Cats: red (1, 1),
// blue (4, 1), red (2, 0).
CaptureCatLevelData TableLevel() {
    // Cats are numbered in reading order, top row first, so the red at (1, 1) is cat 0, the blue
    // at (4, 1) is cat 1 and the red at (2, 0) is cat 2. Changing the drawing renumbers them and
    // breaks the ids in the table.
    CaptureCatLevelData level = DrawLevel({"......", "......", ".r..b.", "..r...R"});
    // The limit has to be above 0 for the cases that fail the level, since a level without a limit
    // has no clock to run out.
    level.TimeLimit = 60;
    // The letter R in a drawing gives a box that opens right, which here would face (7, 0), off
    // the board.
    level.CatBoxes[0].Direction = CtcDirection::Left;
    // The first entry is the front of the queue. With blue in front, a red block is refused
    // although a red cat waits second. The positions stay empty because a cat gets its cell when
    // it is spawned.
    level.CatBoxes[0].Cats = {{{}, B, CtcCatState::Idle}, {{}, R, CtcCatState::Idle}};
    // The numbers after the colour are capacity and group id. Blocks 2 and 3 share group 1 and sit
    // side by side, so a move of one has to carry the other; the rest keep group 0.
    level.Blocks = {Block({{0, 0}}, R, 2), test::Locked(Block({{3, 0}}, B, 1), CtcOrientation::Vertical), Block({{0, 3}}, R, 1, 1),
                    Block({{1, 3}}, B, 1, 1), Block({{5, 3}}, G, 1), Block({{4, 2}, {5, 2}}, R, 3)};
    // Set in the level data, so the block is destroyed from the start and no destroy command has
    // to run first.
    level.Blocks[4].State = CtcBlockState::Destroyed;
    return level;
}

// A plain copy of what a case compares. Each command has its own status type, and this common
// result lets one table hold them all.
struct Asked {
    bool accepted = false;
    std::string reason;
    bool flag = false;
};

// Runs CanExecute once and copies out the answer, the reason and one flag. The flag is passed as a
// callable because its name differs from status to status. The status is dereferenced without a
// null test, so CanExecute has to fill it on a refusal as well.
template <class TCommand, class TFlag>
Asked Ask(TCommand& command, TFlag flag) {
    std::shared_ptr<const typename TCommand::Status> status;
    const bool accepted = command.CanExecute(status, true);
    return {accepted, status->ReasonMessage, flag(*status)};
}

// The refusals that set no flag of their own.
constexpr auto NoFlag = [](const auto&) { return false; };

// Gives the suite its own type, which the prepare steps in the table take by reference to reach
// the clock, the board and the container.
class CtcLevelCommandsTest : public test::CtcCommandTest {};

// Works through a table of refused commands. Each row is tried twice with the same arguments, once
// by asking and once by executing, so the status and the exception are both covered.
TEST_F(CtcLevelCommandsTest, EachRefusalHasItsTextAndFlagAndChangesNothing) {
    struct Case {
        const char* name;
        // Brings the level into the state the refusal needs. Left empty when the table level
        // already has it.
        std::function<void(CtcLevelCommandsTest&)> prepare;
        std::function<Asked(CommandService&)> ask;
        // Has to pass the same arguments as ask; otherwise the row would check the reason of one
        // refusal and the exception of another.
        std::function<void(CommandService&)> execute;
        const char* reason;
        // The expected value of the flag that ask reads. It is false in the rows that use NoFlag,
        // where the text alone tells the refusal apart.
        bool flag;
    };
    // Starting a timed level's clock with 0 seconds left is enough to make it failed; no timer
    // update has to follow.
    const auto fail = [](CtcLevelCommandsTest& t) { t.StartClock(0); };
    const auto start = [](CtcLevelCommandsTest& t) { t.StartClock(30); };
    using S = SelectBlockCommandExtensions;
    using D = DeselectBlockCommandExtensions;
    using M = MoveBlockCommandExtensions;
    using C = CaptureCatCommandExtensions;
    using P = SpawnCatCommandExtensions;
    using X = DestroyBlockCommandExtensions;
    using F = ZKPTimeFreezeCommandExtensions;
    // Block 0 has one cell, so two targets or a null list fail on the count. Block 5 going from
    // (4, 2), (5, 2) to (4, 2), (4, 3) shifts its first cell by (0, 0) but its second by (-1, 1),
    // so it is not rigid. Block 2 to (0, 4) leaves the board, whose top row is y = 3. Block 0 to
    // (0, 3) finds (0, 1) and (0, 2) free but block 2 on the target, and a path open only in part
    // is refused, not shortened.
    const std::vector<Case> cases{
        {"select an unknown block", {}, [](CommandService& s) { return Ask(S::GetSelectBlockCommand(s, 99), [](auto& st) { return st.BlockNotFound; }); },
         [](CommandService& s) { S::ExecuteSelectBlockCommand(s, 99); }, "Block not found.", true},
        {"select a destroyed block", {}, [](CommandService& s) { return Ask(S::GetSelectBlockCommand(s, 4), [](auto& st) { return st.BlockNotInteractable; }); },
         [](CommandService& s) { S::ExecuteSelectBlockCommand(s, 4); }, "Block is not interactable.", true},
        {"deselect an unselected block", {}, [](CommandService& s) { return Ask(D::GetDeselectBlockCommand(s, 0), [](auto& st) { return st.BlockNotSelected; }); },
         [](CommandService& s) { D::ExecuteDeselectBlockCommand(s, 0); }, "Block is not selected.", true},
        {"move on a failed level", fail,
         [](CommandService& s) { return Ask(M::GetMoveBlockCommand(s, 0, Move({{1, 0}}), nullptr), [](auto& st) { return st.LevelFailed; }); },
         [](CommandService& s) { M::ExecuteMoveBlockCommand(s, 0, Move({{1, 0}}), nullptr); }, "Level has failed.", true},
        {"move an unknown block", {},
         [](CommandService& s) { return Ask(M::GetMoveBlockCommand(s, 99, Move({{1, 0}}), nullptr), [](auto& st) { return st.BlockNotFound; }); },
         [](CommandService& s) { M::ExecuteMoveBlockCommand(s, 99, Move({{1, 0}}), nullptr); }, "Block not found.", true},
        {"move a destroyed block", {},
         [](CommandService& s) { return Ask(M::GetMoveBlockCommand(s, 4, Move({{4, 3}}), nullptr), [](auto& st) { return st.BlockNotInteractable; }); },
         [](CommandService& s) { M::ExecuteMoveBlockCommand(s, 4, Move({{4, 3}}), nullptr); }, "Block is not interactable.", true},
        {"move with too many cells", {},
         [](CommandService& s) { return Ask(M::GetMoveBlockCommand(s, 0, Move({{1, 0}, {2, 0}}), nullptr), [](auto& st) { return st.InvalidPositionCount; }); },
         [](CommandService& s) { M::ExecuteMoveBlockCommand(s, 0, Move({{1, 0}, {2, 0}}), nullptr); }, "Position count mismatch.", true},
        {"move with no cells", {},
         [](CommandService& s) { return Ask(M::GetMoveBlockCommand(s, 0, nullptr, nullptr), [](auto& st) { return st.InvalidPositionCount; }); },
         [](CommandService& s) { M::ExecuteMoveBlockCommand(s, 0, nullptr, nullptr); }, "Position count mismatch.", true},
        {"a reshape whose first cell stays", {},
         [](CommandService& s) { return Ask(M::GetMoveBlockCommand(s, 5, Move({{4, 2}, {4, 3}}), nullptr), [](auto& st) { return st.MovementBlocked; }); },
         [](CommandService& s) { M::ExecuteMoveBlockCommand(s, 5, Move({{4, 2}, {4, 3}}), nullptr); }, "Cells must move as a rigid body.", true},
        {"a group into a wall", {},
         [](CommandService& s) { return Ask(M::GetMoveBlockCommand(s, 2, Move({{0, 4}}), nullptr), [](auto& st) { return st.MovementBlocked; }); },
         [](CommandService& s) { M::ExecuteMoveBlockCommand(s, 2, Move({{0, 4}}), nullptr); }, "Path is blocked for combined group.", true},
        {"sideways under a vertical lock", {},
         [](CommandService& s) { return Ask(M::GetMoveBlockCommand(s, 1, Move({{4, 0}}), nullptr), [](auto& st) { return st.AxisLockViolation; }); },
         [](CommandService& s) { M::ExecuteMoveBlockCommand(s, 1, Move({{4, 0}}), nullptr); }, "Movement violates axis lock.", true},
        {"a path travelled in part", {},
         [](CommandService& s) { return Ask(M::GetMoveBlockCommand(s, 0, Move({{0, 3}}), nullptr), [](auto& st) { return st.MovementBlocked; }); },
         [](CommandService& s) { M::ExecuteMoveBlockCommand(s, 0, Move({{0, 3}}), nullptr); }, "Path is blocked.", true},
        {"capture on a failed level", fail, [](CommandService& s) { return Ask(C::GetCaptureCatCommand(s, 0, 0), NoFlag); },
         [](CommandService& s) { C::ExecuteCaptureCatCommand(s, 0, 0); }, "Level has failed.", false},
        {"capture by an unknown block", {}, [](CommandService& s) { return Ask(C::GetCaptureCatCommand(s, 99, 0), [](auto& st) { return st.BlockNotFound; }); },
         [](CommandService& s) { C::ExecuteCaptureCatCommand(s, 99, 0); }, "Block not found.", true},
        {"capture of an unknown cat", {}, [](CommandService& s) { return Ask(C::GetCaptureCatCommand(s, 0, 99), [](auto& st) { return st.CatNotFound; }); },
         [](CommandService& s) { C::ExecuteCaptureCatCommand(s, 0, 99); }, "Cat not found.", true},
        {"capture of a cat being captured", [](CtcLevelCommandsTest& t) { t.Board().GetCat(0)->BeginCapture(); },
         [](CommandService& s) { return Ask(C::GetCaptureCatCommand(s, 0, 0), [](auto& st) { return st.CatNotCapturable; }); },
         [](CommandService& s) { C::ExecuteCaptureCatCommand(s, 0, 0); }, "Cat is not in a capturable state.", true},
        {"capture of another colour", {}, [](CommandService& s) { return Ask(C::GetCaptureCatCommand(s, 0, 1), [](auto& st) { return st.ColorMismatch; }); },
         [](CommandService& s) { C::ExecuteCaptureCatCommand(s, 0, 1); }, "Block and cat colors do not match.", true},
        {"spawn on a failed level", fail, [](CommandService& s) { return Ask(P::GetSpawnCatCommand(s, 0, 1), NoFlag); },
         [](CommandService& s) { P::ExecuteSpawnCatCommand(s, 0, 1); }, "Level has failed.", false},
        {"spawn from an unknown box", {}, [](CommandService& s) { return Ask(P::GetSpawnCatCommand(s, 9, 1), [](auto& st) { return st.CatBoxNotFound; }); },
         [](CommandService& s) { P::ExecuteSpawnCatCommand(s, 9, 1); }, "Cat box not found.", true},
        {"spawn into an unknown block", {}, [](CommandService& s) { return Ask(P::GetSpawnCatCommand(s, 0, 99), [](auto& st) { return st.BlockNotFound; }); },
         [](CommandService& s) { P::ExecuteSpawnCatCommand(s, 0, 99); }, "Block not found.", true},
        {"a red block at a box whose front is blue", {}, [](CommandService& s) { return Ask(P::GetSpawnCatCommand(s, 0, 0), [](auto& st) { return st.ColorMismatch; }); },
         [](CommandService& s) { P::ExecuteSpawnCatCommand(s, 0, 0); }, "Cat color does not match block color.", true},
        {"destroy an unknown block", {}, [](CommandService& s) { return Ask(X::GetDestroyBlockCommand(s, 99), [](auto& st) { return st.BlockNotFound; }); },
         [](CommandService& s) { X::ExecuteDestroyBlockCommand(s, 99); }, "Block not found.", true},
        {"destroy a destroyed block", {}, [](CommandService& s) { return Ask(X::GetDestroyBlockCommand(s, 4), [](auto& st) { return st.BlockAlreadyDestroyed; }); },
         [](CommandService& s) { X::ExecuteDestroyBlockCommand(s, 4); }, "Block is already destroyed.", true},
        {"destroy a selected block", [](CtcLevelCommandsTest& t) { t.Board().GetBlockById(0)->Select(); },
         [](CommandService& s) { return Ask(X::GetDestroyBlockCommand(s, 0), [](auto& st) { return st.BlockNotBeingDestroyed; }); },
         [](CommandService& s) { X::ExecuteDestroyBlockCommand(s, 0); }, "Block is in Selected state, expected BeingDestroyed.", true},
        {"freeze before the clock runs", {}, [](CommandService& s) { return Ask(F::GetZKPTimeFreezeCommand(s, 10), NoFlag); },
         [](CommandService& s) { F::ExecuteZKPTimeFreezeCommand(s, 10); }, "Level timer not started", false},
        {"a second freeze", [](CtcLevelCommandsTest& t) {
             // A clock that has not started is a refusal of its own, so it runs here to leave the
             // frozen flag as the only ground.
             t.StartClock(30);
             // The flag is set straight on the container, so the row does not depend on a first
             // freeze command succeeding.
             t.Container()->SetIsFrozen(true);
         },
         [](CommandService& s) { return Ask(F::GetZKPTimeFreezeCommand(s, 10), NoFlag); }, [](CommandService& s) { F::ExecuteZKPTimeFreezeCommand(s, 10); },
         "Level timer is already frozen", false},
        {"a freeze of no time", start, [](CommandService& s) { return Ask(F::GetZKPTimeFreezeCommand(s, 0), NoFlag); },
         [](CommandService& s) { F::ExecuteZKPTimeFreezeCommand(s, 0); }, "A time freeze of 0 s cannot run; it takes more than 0 seconds", false},
        {"end a freeze that is not on", {},
         [](CommandService& s) { return Ask(ZKPTimeFreezeEndedCommandExtensions::GetZKPTimeFreezeEndedCommand(s), NoFlag); },
         [](CommandService& s) { ZKPTimeFreezeEndedCommandExtensions::ExecuteZKPTimeFreezeEndedCommand(s); }, "Level timer is not frozen", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new level for each row keeps the prepare step of one row, such as a selected block or
        // a failed clock, out of the next.
        SetUpLevel(TableLevel());
        // An empty std::function tests as false; calling it would throw std::bad_function_call.
        if (c.prepare) c.prepare(*this);
        // Taken after prepare, so that its changes belong to the baseline, and before ask, so that
        // CanExecute is held to changing nothing as well.
        const std::string before = Dump();
        const Asked asked = c.ask(Commands());
        EXPECT_FALSE(asked.accepted);
        EXPECT_EQ(asked.reason, c.reason);
        EXPECT_EQ(asked.flag, c.flag);
        // Execute does not return a refusal but throws it, so a caller that is unsure has to ask
        // first.
        EXPECT_THROW(c.execute(Commands()), CommandCantExecuteException);
        EXPECT_EQ(Dump(), before) << "a refusal changes nothing";
    }
}

// Covers accepted moves, and which members of a group take part. Moving carries the live members
// connected to the moved block, while selecting goes by group id alone.
TEST_F(CtcLevelCommandsTest, MovesAreCheckedWholeAndAGroupMovesItsLiveComponentOnly) {
    SetUpLevel(TableLevel());
    using M = MoveBlockCommandExtensions;
    auto& commands = Commands();
    // Going from (3, 0) to (3, 3) leaves x unchanged, and (3, 1) to (3, 3) are free. The move is
    // only asked about, so block 1 stays at (3, 0).
    EXPECT_TRUE(M::GetMoveBlockCommand(commands, 1, Move({{3, 3}}), nullptr).CanExecute()) << "a vertical lock takes (0, 3)";
    const std::string before = Dump();
    // Targets equal to the present cells are accepted: the call does not throw, unlike a refused
    // move.
    M::ExecuteMoveBlockCommand(commands, 5, Move({{4, 2}, {5, 2}}), nullptr);
    EXPECT_EQ(Dump(), before) << "an unchanged list is a no-op";
    // Both cells shift by (-3, 0), and the row y = 2 is free to the left of the block, so the
    // whole path is open.
    M::ExecuteMoveBlockCommand(commands, 5, Move({{1, 2}, {2, 2}}), nullptr);
    EXPECT_EQ(Board().GetBlockById(5)->Cells, (Cells{{1, 2}, {2, 2}}));

    // A group of three in a row, the middle one going: the far member stays.
    CaptureCatLevelData level = DrawLevel({"......", "......"});
    // All four share group 1. Blocks 0, 1 and 2 touch in a chain, (0, 0) to (0, 1) to (1, 1),
    // while block 3 at (3, 1) has a gap of one cell before it.
    level.Blocks = {Block({{0, 0}}, R, 1, 1), Block({{0, 1}}, B, 1, 1), Block({{1, 1}}, B, 1, 1), Block({{3, 1}}, G, 1, 1)};
    // The commands reference taken above is used on after this call, so setting up a level must
    // leave the service object in place.
    SetUpLevel(level);
    // Capacity 1 falls to 0, which starts the destruction of block 2. It still stands on (1, 1)
    // but no longer counts as a live member.
    Board().GetBlockById(2)->DecrementCapacity(1);
    // The shift is (2, 0). Block 1 goes from (0, 1) to (2, 1) and crosses (1, 1), so a block being
    // destroyed does not bar the way. It stops just short of block 3 at (3, 1).
    M::ExecuteMoveBlockCommand(commands, 0, Move({{2, 0}}), nullptr);
    EXPECT_EQ(Board().GetBlockById(0)->Cells, (Cells{{2, 0}}));
    EXPECT_EQ(Board().GetBlockById(1)->Cells, (Cells{{2, 1}})) << "the connected member moves along";
    EXPECT_EQ(Board().GetBlockById(2)->Cells, (Cells{{1, 1}})) << "a member being destroyed stays";
    EXPECT_EQ(Board().GetBlockById(3)->Cells, (Cells{{3, 1}})) << "a member not touching stays";

    // Selection reaches the whole group by id; a failed level refuses moves, not selection.
    level.TimeLimit = 10;
    SetUpLevel(level);
    // Fails the level before anything is selected. The limit of 10 set above is what makes it a
    // timed level that can fail.
    StartClock(0);
    SelectBlockCommandExtensions::ExecuteSelectBlockCommand(commands, 0);
    EXPECT_EQ(Board().GetBlockById(3)->State(), CtcBlockState::Selected) << "touching or not";
    // The new level has all its blocks live, and the step right is free for blocks 0, 1 and 2, so
    // the failed level is what refuses the move.
    EXPECT_FALSE(M::GetMoveBlockCommand(commands, 0, Move({{1, 0}}), nullptr).CanExecute());
    DeselectBlockCommandExtensions::ExecuteDeselectBlockCommand(commands, 0);
    EXPECT_EQ(Board().GetBlockById(3)->State(), CtcBlockState::Unselected);
}

// Guards against the service's store of commands growing with each executed move. It compares
// counts after one move and after 1001, not with a fixed number, so it does not rest on how many
// commands the service keeps.
TEST_F(CtcLevelCommandsTest, CommittedMovesAreNotKeptForEver) {
    CaptureCatLevelData level = DrawLevel({".."});
    level.Blocks = {Block({{0, 0}}, R)};
    SetUpLevel(level);
    auto calculator = std::make_shared<CtcBlockMovementCalculator>();
    MoveBlockCommandExtensions::ExecuteMoveBlockCommand(Commands(), 0, Move({{1, 0}}), calculator);
    const std::size_t afterOne = Commands().CountCommands<MoveBlockCommand>();
    // The block starts at (1, 0) and i = 0 sends it to (0, 0), so each pass is a real move and not
    // the no-op of an unchanged list. The last pass, i = 999, ends at (1, 0).
    for (int i = 0; i < 1000; ++i) MoveBlockCommandExtensions::ExecuteMoveBlockCommand(Commands(), 0, Move({{i % 2, 0}}), calculator);
    EXPECT_EQ(Commands().CountCommands<MoveBlockCommand>(), afterOne);
    EXPECT_EQ(Board().GetBlockById(0)->Cells, (Cells{{1, 0}}));
}

// Follows capacity down to 0 for both ways of taking a cat, and shows that the two last-cat flags
// are judged differently: a capture by the blocks still live, a spawn by what is left in the
// boxes.
TEST_F(CtcLevelCommandsTest, CapturesAndSpawnsSpendCapacityAndTellTheLastCat) {
    CaptureCatLevelData level = DrawLevel({"rrr..R", "......"});
    // The box stands at (5, 1) and is turned to face (4, 1), the cell of block 1.
    level.CatBoxes[0].Direction = CtcDirection::Left;
    level.CatBoxes[0].Cats = {{{}, B, CtcCatState::Idle}, {{}, R, CtcCatState::Idle}, {{}, R, CtcCatState::Idle}};
    level.Blocks = {Block({{0, 0}}, R, 2), Block({{4, 1}}, B, 1), Block({{1, 0}}, R, 1)};
    SetUpLevel(level);
    auto& commands = Commands();
    std::vector<CaptureCatCommand::Status> captures;
    // Collects the status handed to the result callback, so the checks see what the executed
    // command reported and not a later query.
    const auto capture = [&](int block, int cat) {
        CaptureCatCommandExtensions::ExecuteCaptureCatCommand(commands, block, cat,
                                                              [&](const CaptureCatCommand::Result& r, const CommandContext&) { captures.push_back(r.Status); });
    };
    // Block 0 has capacity 2: cat 0 takes it to 1, and cat 1 takes it to 0, which starts its
    // destruction.
    capture(0, 0);
    capture(0, 1);
    ASSERT_EQ(captures.size(), 2u);
    EXPECT_FALSE(captures[0].BlockCapacityDepleted);
    EXPECT_TRUE(captures[1].BlockCapacityDepleted);
    EXPECT_FALSE(captures[1].IsLastCat) << "a capacity-2 block's capture never is";
    EXPECT_EQ(Board().GetBlockById(0)->State(), CtcBlockState::BeingDestroyed);
    // Cat 2 is red and idle like the two before it, so only the spent capacity of block 0 stands
    // in the way.
    auto& third = CaptureCatCommandExtensions::GetCaptureCatCommand(commands, 0, 2);
    EXPECT_FALSE(third.CanExecute());
    EXPECT_EQ(third.GetStatus()->ReasonMessage, "Block has no remaining capacity.");
    EXPECT_EQ(Board().GetCat(2)->State(), CtcCatState::Idle) << "its cat stays free";

    // The box opens onto (4, 1); the blue block there takes the blue front.
    std::vector<SpawnCatCommand::Status> spawns;
    const auto spawn = [&](int block) {
        SpawnCatCommandExtensions::ExecuteSpawnCatCommand(commands, 0, block,
                                                          [&](const SpawnCatCommand::Result& r, const CommandContext&) { spawns.push_back(r.Status); });
    };
    auto& redAtBlueFront = SpawnCatCommandExtensions::GetSpawnCatCommand(commands, 0, 2);
    EXPECT_FALSE(redAtBlueFront.CanExecute()) << "red cats wait behind a blue front";
    // Block 1 is blue with capacity 1, so this single spawn spends it. The queue goes from three
    // cats to two, both red.
    spawn(1);
    ASSERT_EQ(spawns.size(), 1u);
    ASSERT_NE(spawns[0].SpawnedCat, nullptr);
    EXPECT_EQ(spawns[0].SpawnedCat->Position, (Vector2Int{4, 1}));
    EXPECT_EQ(spawns[0].SpawnedCat->State(), CtcCatState::BeingCaptured);
    EXPECT_EQ(Board().GetCat(spawns[0].SpawnedCat->Id), spawns[0].SpawnedCat) << "it joins the board's cats";
    EXPECT_TRUE(spawns[0].BlockCapacityDepleted);
    EXPECT_FALSE(spawns[0].CatBoxNowEmpty);
    EXPECT_EQ(Board().CatBoxes()[0]->RemainingCount(), 2);

    // The last live block, capacity 1: its capture is the last cat.
    auto& last = CaptureCatCommandExtensions::GetCaptureCatCommand(commands, 2, 2);
    ASSERT_TRUE(last.CanExecute());
    EXPECT_TRUE(last.GetStatus()->IsLastCat);

    CaptureCatLevelData boxes = DrawLevel({"....R"});
    boxes.CatBoxes[0].Direction = CtcDirection::Left;
    boxes.CatBoxes[0].Cats = {{{}, R, CtcCatState::Idle}, {{}, R, CtcCatState::Idle}};
    // A free cat that is never captured, there to show that the spawn flag does not count it.
    boxes.Cats = {{{0, 0}, R, CtcCatState::Idle}};
    // Capacity 3 outlasts the two spawns, so the block is still live when the second one reports
    // the last cat.
    boxes.Blocks = {Block({{3, 0}}, R, 3)};
    SetUpLevel(boxes);
    // The spawn helper keeps adding to this same list, so the entry of the earlier level has to go
    // before indexes 0 and 1 are read.
    spawns.clear();
    spawn(0);
    spawn(0);
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_FALSE(spawns[0].IsLastCatOnLevel);
    EXPECT_TRUE(spawns[1].IsLastCatOnLevel) << "the boxes are empty, whatever the free cats";
    EXPECT_TRUE(spawns[1].CatBoxNowEmpty);
}

// Follows the clock through failing, extra time and freezing. Once the last block is being
// destroyed, the level can no longer be lost, but it cannot be won until the destroy command has
// run.
TEST_F(CtcLevelCommandsTest, TheClockFailsAndReopensTheLevelAndTheWinWaitsForTheLastDestruction) {
    CaptureCatLevelData level = DrawLevel({"r..."});
    level.TimeLimit = 30;
    level.Blocks = {Block({{1, 0}}, R, 1)};
    SetUpLevel(level);
    auto& commands = Commands();
    // Converts seconds to the timer's own unit, cutting off any fraction that unit cannot hold.
    const auto seconds = [](double s) { return std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::duration<double>(s)); };
    StartClock(30);
    EXPECT_FALSE(LoseCaptureCatLevelCommandExtensions::GetLoseCaptureCatLevelCommand(commands).CanExecute());

    // Spends the only block's capacity and leaves it being destroyed. This must come before the
    // timer update, since a live block at 0 seconds fails the level.
    CaptureCatCommandExtensions::ExecuteCaptureCatCommand(commands, 0, 0);
    UpdateTimerCommandExtensions::ExecuteUpdateTimerCommand(commands, seconds(0));
    EXPECT_FALSE(Container()->IsLevelFailed()) << "the last block is being destroyed as the time runs out";
    EXPECT_FALSE(LoseCaptureCatLevelCommandExtensions::GetLoseCaptureCatLevelCommand(commands).CanExecute());
    EXPECT_FALSE(WinCaptureCatLevelCommandExtensions::GetWinCaptureCatLevelCommand(commands).CanExecute()) << "not before it is destroyed";
    // The level already counts as solved here, before the win command is allowed, and that alone
    // refuses the freeze.
    auto& freeze = ZKPTimeFreezeCommandExtensions::GetZKPTimeFreezeCommand(commands, 10);
    EXPECT_FALSE(freeze.CanExecute());
    EXPECT_EQ(freeze.GetStatus()->ReasonMessage, "Level is either lost: False or solved: True");
    DestroyBlockCommandExtensions::ExecuteDestroyBlockCommand(commands, 0);
    EXPECT_TRUE(WinCaptureCatLevelCommandExtensions::GetWinCaptureCatLevelCommand(commands).CanExecute());

    // The second round has no cats but a live block, which is enough for the level to be unsolved
    // and to fail on time.
    level.Cats.clear();
    SetUpLevel(level);
    StartClock(3);
    // An extension of 0 seconds is refused, so the clock still shows 3 and the 15 added next make
    // 18.
    EXPECT_FALSE(AddExtraTimeCommandExtensions::GetAddExtraTimeCommand(commands, 0.0f).CanExecute());
    AddExtraTimeCommandExtensions::ExecuteAddExtraTimeCommand(commands, 15.0f);
    EXPECT_EQ(Container()->RemainingTime(), seconds(18));
    // The argument is the new remaining time, not the time elapsed: passing 0 with 18 seconds left
    // runs the clock out.
    UpdateTimerCommandExtensions::ExecuteUpdateTimerCommand(commands, seconds(0));
    EXPECT_TRUE(Container()->IsLevelFailed());
    EXPECT_TRUE(LoseCaptureCatLevelCommandExtensions::GetLoseCaptureCatLevelCommand(commands).CanExecute());
    AddExtraTimeCommandExtensions::ExecuteAddExtraTimeCommand(commands, 15.0f);
    EXPECT_FALSE(Container()->IsLevelFailed()) << "extra time re-opens a timed-out level";

    // Works only because extra time has re-opened the level; a lost one would refuse the freeze.
    ZKPTimeFreezeCommandExtensions::ExecuteZKPTimeFreezeCommand(commands, 10);
    EXPECT_TRUE(Container()->IsFrozen());
    // A different length makes no difference: the running freeze is neither extended nor replaced.
    auto& second = ZKPTimeFreezeCommandExtensions::GetZKPTimeFreezeCommand(commands, 12);
    EXPECT_FALSE(second.CanExecute());
    EXPECT_EQ(second.GetStatus()->ReasonMessage, "Level timer is already frozen");
    ZKPTimeFreezeEndedCommandExtensions::ExecuteZKPTimeFreezeEndedCommand(commands);
    EXPECT_FALSE(Container()->IsFrozen());

    // With a limit of 0 both the timer update and extra time are refused, so callers have to ask
    // before they send either to such a level.
    level.TimeLimit = 0;
    SetUpLevel(level);
    EXPECT_FALSE(UpdateTimerCommandExtensions::GetUpdateTimerCommand(commands, seconds(0)).CanExecute()) << "an untimed level has no clock";
    EXPECT_FALSE(AddExtraTimeCommandExtensions::GetAddExtraTimeCommand(commands, 15.0f).CanExecute());
}

}  // namespace
}  // namespace parlor::capturecat
