/*
 * Checks the rules of the move, unveil, cover and win commands on small boards written as text,
 * without a scene. Play parses the texts into a new level container, the commands work on that
 * container, and Texts writes its rods back in the same notation for comparison. One move can set
 * off further commands, so some tests register a listener first and then only make moves. The
 * fixture boots once per test, while Play can replace the board as often as a test has cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"
#include "Game/Minigames/ColumnSortExt/MoveRodItemCommand.h"
#include "Game/Minigames/ColumnSortExt/OpenRodCoverCommand.h"
#include "Game/Minigames/ColumnSortExt/UnveilHiddenRodItemCommand.h"
#include "Game/Minigames/ColumnSortExt/WinColumnSortLevelCommand.h"
#include "support/MetaSaveFixture.h"

namespace parlor::columnsortext {
namespace {

// Rods as text, bottom slot first: a lower-case letter is an item of that kind, an upper-case
// one a hidden item of it, '.' an empty slot; "k:" in front veils the rod with kind k and a
// trailing '!' marks it completed.
RodItemConfigReference Kind(char letter) {
    // The letter is repeated to fill a GUID, so 'c' gives 32 times "c". The remainder keeps it
    // within the hex letters a to f, which means that 'g' would be the same kind as 'a': boards
    // can tell only six kinds apart.
    return RodItemConfigReference(SerializableGuid(std::string(32, static_cast<char>('a' + (letter - 'a') % 6))));
}

// Inverse of Kind, found by trying the six letters. A '?' in a failed comparison means that the
// rod holds a kind no board text can name.
char Letter(const RodItemConfigReference& kind) {
    for (char c = 'a'; c <= 'f'; ++c)
        if (Kind(c).SameKind(kind)) return c;
    return '?';
}

// Takes the text apart from the outside in: "b:aa.." gives a veil of kind b and four slots, the
// upper two empty. An empty text gives a rod without slots, which one of the refused moves uses.
RodModel Rod(const std::string& text) {
    RodModel rod;
    std::string slots = text;
    if (slots.size() > 1 && slots[1] == ':') {
        rod.CoverModel = RodCoverModel(Kind(slots[0]));
        slots = slots.substr(2);
    }
    // The mark has to go before the loop, which would read it as a piece. It is taken as written
    // and not worked out from the slots, so "aaaa" without it is a full rod not yet flagged as
    // completed.
    if (!slots.empty() && slots.back() == '!') {
        rod.IsCompleted = true;
        slots.pop_back();
    }
    for (char c : slots) {
        if (c == '.')
            rod.Items.emplace_back();
        else
            rod.Items.emplace_back(Kind(static_cast<char>(std::tolower(c))), std::isupper(c) != 0);
    }
    return rod;
}

// Writes veil, slots and mark in the order Rod reads them, so an expected board can be given in
// the same notation as the starting one. Case matters: a revealed piece changes from "B" to "b".
std::string Text(const RodModel& rod) {
    std::string text;
    if (rod.CoverModel) text += std::string(1, Letter(rod.CoverModel->UnlockItemConfig)) + ":";
    for (const RodItemModel& item : rod.Items)
        text += item.IsEmpty() ? '.' : (item.IsHidden ? static_cast<char>(std::toupper(Letter(item.Config))) : Letter(item.Config));
    if (rod.IsCompleted) text += '!';
    return text;
}

// The level is replaced outside a command chain here, so every check is made afresh.
template <class TCommand>
std::string Reason(TCommand& command) {
    // An empty text stands for "accepted", so one comparison covers both outcomes, and an
    // unexpected refusal shows its reason in the failure.
    std::shared_ptr<const typename TCommand::Status> status;
    return command.CanExecute(status, true) ? std::string() : status->ReasonMessage;
}

std::vector<std::string> Texts(const std::vector<RodModel>& rods) {
    std::vector<std::string> texts;
    for (const RodModel& rod : rods) texts.push_back(Text(rod));
    return texts;
}

class ColumnSortExtCommandsTest : public test::MetaSaveTest {
protected:
    // The old container is destroyed before the new one is set, and level then points to the new
    // one. Rods looked at through an earlier level pointer are no longer the ones the commands
    // change.
    void Play(const std::vector<std::string>& rods) {
        if (!_booted) {
            Boot();
            _booted = true;
        }
        ColumnSortExtLevelConfig config;
        for (const std::string& rod : rods) config.Rods.push_back(Rod(rod));
        containers->DestroyContainer<ColumnSortExtModelContainer>();
        level = std::make_shared<ColumnSortExtModelContainer>(config, nullptr);
        containers->SetContainer(level);
    }
    MoveRodItemCommand& Move(int from, int to) { return MoveRodItemCommandExtensions::GetMoveRodItemCommand(Commands(), from, to); }

    std::shared_ptr<ColumnSortExtModelContainer> level;

private:
    bool _booted = false;
};

TEST_F(ColumnSortExtCommandsTest, RefusedMovesNameTheirReasonAndChangeNothing) {
    struct Case {
        std::vector<std::string> rods;
        int from, to;
        std::string reason;
    };
    // Some cases pin which reason wins when several apply. A full target of another kind reports
    // no room, not different types; an empty source reports itself even when the target holds a
    // piece. "aaaa" counts as completed without the mark, so the check looks at the slots, and a
    // rod with no slots gets the same answer.
    const std::vector<Case> cases = {
        {{"aa..", "...."}, -1, 1, MoveRodItemCommand::SourceOutOfRangeMessage},
        {{"aa..", "...."}, 2, 1, MoveRodItemCommand::SourceOutOfRangeMessage},
        {{"aa..", "...."}, 0, 2, MoveRodItemCommand::TargetOutOfRangeMessage},
        {{"aa..", "...."}, 0, 0, MoveRodItemCommand::SameRodMessage},
        {{"b:aa..", "...."}, 0, 1, MoveRodItemCommand::SourceCoveredMessage},
        {{"aa..", "b:...."}, 0, 1, MoveRodItemCommand::TargetCoveredMessage},
        {{"aa..", "bbbb!"}, 0, 1, MoveRodItemCommand::NoRoomMessage},
        {{"aa..", "bab."}, 0, 1, MoveRodItemCommand::DifferentTypesMessage},
        {{"aaaa", "...."}, 0, 1, MoveRodItemCommand::AlreadyCompletedMessage},
        {{"", "...."}, 0, 1, MoveRodItemCommand::AlreadyCompletedMessage},
        {{"bA..", "...."}, 0, 1, MoveRodItemCommand::HiddenItemMessage},
        {{"....", "...."}, 0, 1, MoveRodItemCommand::SourceEmptyMessage},
        {{"....", "b..."}, 0, 1, MoveRodItemCommand::SourceEmptyMessage},
    };
    for (const Case& c : cases) {
        Play(c.rods);
        const auto before = Texts(level->Rods);
        MoveRodItemCommand& move = Move(c.from, c.to);
        EXPECT_EQ(Reason(move), c.reason) << c.from << "->" << c.to << " " << before[0];
        // Executing a refused move throws, and the comparison after it shows that no piece had
        // been moved by then.
        EXPECT_THROW(move.Execute(), CommandCantExecuteException);
        EXPECT_EQ(Texts(level->Rods), before);
    }
}

TEST_F(ColumnSortExtCommandsTest, AcceptedMovesTakeAsMuchOfTheTopRunAsFits) {
    struct Case {
        std::vector<std::string> rods;
        int from, to;
        int moved, possible, sourceStart, targetStart;
        bool completes;
        std::vector<std::string> after;
    };
    // The source start is the lowest slot of the whole run, not of the part that moves: for "baaa"
    // onto "aa.." it is 1, though only slots 2 and 3 leave. The target start is the first free
    // slot, here 2. Filling a rod is not enough to complete it, as "baaa" in the second case
    // shows.
    const std::vector<Case> cases = {
        // a run of three onto two free slots: the top two go, the third stays
        {{"baaa", "aa.."}, 0, 1, 2, 3, 1, 2, true, {"ba..", "aaaa!"}},
        {{"baaa", "ba.."}, 0, 1, 2, 3, 1, 2, false, {"ba..", "baaa"}},
        // onto an empty rod: any kind; it completes only when the run fills it
        {{"baa.", "...."}, 0, 1, 2, 2, 1, 0, false, {"b...", "aa.."}},
        {{"aa..", ".."}, 0, 1, 2, 2, 0, 0, true, {"....", "aa!"}},
        // a hidden item above the target's visible top does not block the move
        {{"a...", "aB.."}, 0, 1, 1, 1, 0, 2, false, {"....", "aBa."}},
        // taking the last visible item unveils the hidden one below it
        {{"BBa.", "...."}, 0, 1, 1, 1, 2, 0, false, {"Bb..", "a..."}},
    };
    for (const Case& c : cases) {
        Play(c.rods);
        MoveRodItemCommand& move = Move(c.from, c.to);
        std::shared_ptr<const MoveRodItemCommand::Status> status;
        ASSERT_TRUE(move.CanExecute(status, true)) << status->ReasonMessage << " " << c.rods[0];
        EXPECT_EQ(status->MoveRodElementAmount, c.moved) << c.rods[0];
        EXPECT_EQ(status->SourcePossibleRodElementMoveAmount, c.possible) << c.rods[0];
        // What stays behind is the run less the part that fits: 3 - 2 = 1 in the first case, and 0
        // wherever the whole run moves.
        EXPECT_EQ(status->AmountRemainingAtSource(), c.possible - c.moved);
        EXPECT_EQ(status->SourceRodStartElementIndex, c.sourceStart) << c.rods[0];
        EXPECT_EQ(status->TargetRodStartElementIndex, c.targetStart) << c.rods[0];
        EXPECT_EQ(status->IsTargetRodCompleted, c.completes) << c.rods[0];
        move.Execute();
        EXPECT_EQ(Texts(level->Rods), c.after) << c.rods[0];
    }
}

TEST_F(ColumnSortExtCommandsTest, EveryRevealReachesTheRegisteredUnveilListener) {
    // The hidden pieces stop the run, so each move takes a single piece and uncovers exactly one
    // more. Rod 0 goes from "AABa" to "AAb.", then "Aa..", then "a...".
    Play({"AABa", "....", "b..."});
    std::vector<std::pair<int, int>> reveals;
    // Registered before the first move, or the reveal at slot 2 would be missed. Each pair holds
    // the rod and then the slot.
    UnveilHiddenRodItemCommandExtensions::RegisterUnveilHiddenRodItemCommand(
        Commands(), [&](const UnveilHiddenRodItemCommand::Result& result, const CommandContext&) {
            reveals.emplace_back(result.Params.RodIndex, result.Status.RodItemIndex);
        });
    Move(0, 1).Execute();  // reveals the b at slot 2
    Move(0, 2).Execute();  // reveals the a at slot 1
    Move(0, 1).Execute();  // reveals the a at slot 0
    EXPECT_EQ(reveals, (std::vector<std::pair<int, int>>{{0, 2}, {0, 1}, {0, 0}}));
    EXPECT_EQ(Texts(level->Rods), (std::vector<std::string>{"a...", "aa..", "bb.."}));
}

TEST_F(ColumnSortExtCommandsTest, CompletingARodOpensTheCoversOfItsKindOnly) {
    Play({"aaa.", "a...", "a:bb..", "c:bb..", "...."});
    std::vector<int> opened;
    OpenRodCoverCommandExtensions::RegisterOpenRodCoverCommand(
        Commands(), [&](const OpenRodCoverCommand::Result& result, const CommandContext&) { opened.push_back(result.Params.RodIndex); });
    // The fourth a completes rod 0, which lifts the veil of kind a on rod 2. Rod 3 waits for kind
    // c and must stay veiled.
    Move(1, 0).Execute();
    EXPECT_EQ(opened, std::vector<int>{2});
    EXPECT_EQ(Texts(level->Rods), (std::vector<std::string>{"aaaa!", "....", "bb..", "c:bb..", "...."}));
    EXPECT_EQ(Reason(Move(2, 3)), MoveRodItemCommand::TargetCoveredMessage) << "the other veil stays";
    // The rod just opened now serves as a source, so its veil is gone for the move rules as well
    // as in the text.
    Move(2, 4).Execute();
    EXPECT_EQ(Texts(level->Rods)[4], "bb..");
}

TEST_F(ColumnSortExtCommandsTest, TheWinIsSignalledOnceEveryRodIsCompletedOrEmpty) {
    struct Case {
        std::vector<std::string> rods;
        std::string reason;
    };
    // An empty rod counts as finished, a veiled one does not, even when its slots are full of one
    // kind as in "b:bb". With several unfinished rods the reason names the lowest index.
    const std::vector<Case> cases = {
        {{"aa!", "..", "bb!"}, ""},
        {{"..", ".."}, ""},
        {{"aa!", "a.", "bb!"}, "Rod at index 1 is not finished"},
        {{"b.", "a."}, "Rod at index 0 is not finished"},
        {{"aa!", "b:bb"}, "Rod at index 1 is not finished"},
    };
    for (const Case& c : cases) {
        Play(c.rods);
        EXPECT_EQ(Reason(WinColumnSortLevelCommandExtensions::GetWinColumnSortLevelCommand(Commands())), c.reason) << c.rods[1];
    }

    Play({"aa..", "aa..", "bb!"});
    // The cases above only ask whether the win command may run and never execute it, so the count
    // starts with this board.
    int wins = 0;
    WinColumnSortLevelCommandExtensions::RegisterWinColumnSortLevelCommand(
        Commands(), [&](const WinColumnSortLevelCommand::Result&, const CommandContext&) { ++wins; });
    // This single move fills rod 1 and empties rod 0 while rod 2 is already completed, so the win
    // has to follow from the move itself.
    Move(0, 1).Execute();
    EXPECT_EQ(wins, 1);
    // Marking the level as solved belongs to CompleteColumnSortExtLevelCommand, not to this
    // signal.
    EXPECT_FALSE(level->IsLevelSolved()) << "the win command only signals";
}

TEST_F(ColumnSortExtCommandsTest, WithoutALevelEveryCommandRefuses) {
    // Playing an empty board boots the fixture. The level pointer still holds the old container
    // afterwards, so the refusals show that the commands go by the container service.
    Play({});
    containers->DestroyContainer<ColumnSortExtModelContainer>();
    EXPECT_EQ(Reason(Move(0, 1)), MoveRodItemCommand::NoLevelMessage);
    EXPECT_EQ(Reason(WinColumnSortLevelCommandExtensions::GetWinColumnSortLevelCommand(Commands())),
              WinColumnSortLevelCommand::NoLevelMessage);
}

}  // namespace
}  // namespace parlor::columnsortext
