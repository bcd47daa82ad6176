#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Views/TRMTraySlotList.h"

namespace parlor::triplematch {
namespace {

using State = TRMTrayCellState;

TRMGameItemType Kind(char letter) { return static_cast<TRMGameItemType>(letter - 'A'); }

// A tray written as kinds with an optional state mark: "A", "A*" WillBeMerged, "A!" Merging.
TRMTraySlotList Tray(const std::vector<std::string>& slots, int slotCount = 7) {
    TRMTraySlotList list(slotCount);
    int handle = 0;
    for (const std::string& slot : slots) {
        const int at = list.Count();
        list.Insert(handle, Kind(slot[0]), nullptr);
        // Insert joins a present kind; a test tray is built exactly as written.
        if (list.IndexOf(handle) != at) ADD_FAILURE() << "tray built out of order";
        State state = State::InTray;
        if (slot.size() > 1) state = slot[1] == '*' ? State::WillBeMerged : State::Merging;
        list.SetState(handle, state);
        ++handle;
    }
    return list;
}

TEST(TRMTraySlotListTest, TheInsertionPointJoinsItsKindUnlessThatKindIsMerging) {
    struct Case {
        std::vector<std::string> tray;
        char kind;
        int expected;
    };
    const Case cases[] = {
        {{}, 'A', 0},
        {{"A", "B"}, 'C', 2},                   // a new kind goes to the end
        {{"A", "B", "C"}, 'A', 1},              // right after the only A
        {{"A", "A", "B", "C"}, 'A', 2},         // right after the last A
        {{"B", "C", "C"}, 'C', 3},              // the last one at the end
        {{"A*", "A*", "A*", "B"}, 'A', 4},      // about to merge: the end
        {{"A!", "A!", "A!", "B", "C"}, 'A', 5}, // merging: the end
    };
    for (const Case& c : cases) {
        const TRMTraySlotList list = Tray(c.tray);
        EXPECT_EQ(list.InsertionPoint(Kind(c.kind)), c.expected) << c.kind << " into " << c.tray.size() << " slots";
    }
}

TEST(TRMTraySlotListTest, AnInsertionPushesTheRightHandItemsWhoseShiftReadsTheirIndexWhenItStarts) {
    TRMTraySlotList list = Tray({"A", "B", "C"});
    const int at = list.Insert(10, Kind('A'), nullptr);
    EXPECT_EQ(at, 1);
    EXPECT_EQ(list.Find(10)->state, State::MovingToTray);
    EXPECT_EQ(list.Find(10)->cellIndex, 1);
    EXPECT_EQ(list.RightOf(at), (std::vector<int>{1, 2}));
    // B still stands on slot 1 until its shift starts; then it stands on 2, and again it has nothing to do.
    EXPECT_EQ(list.Find(1)->cellIndex, 1);
    EXPECT_EQ(list.TakeShiftTarget(1), 2);
    EXPECT_EQ(list.Find(1)->cellIndex, 2);
    EXPECT_EQ(list.TakeShiftTarget(1), std::nullopt);
    EXPECT_EQ(list.TakeShiftTarget(99), std::nullopt);
}

TEST(TRMTraySlotListTest, MergedModelsAreMarkedOncePerContainerAndMissingOnesSkipped) {
    GameItemModel* none = nullptr;
    const auto* a = reinterpret_cast<const GameItemModel*>(0x10);
    const auto* b = reinterpret_cast<const GameItemModel*>(0x20);
    const auto* c = reinterpret_cast<const GameItemModel*>(0x30);
    const auto* absent = reinterpret_cast<const GameItemModel*>(0x40);
    TRMTraySlotList list(7);
    list.Insert(0, Kind('A'), a);
    list.Insert(1, Kind('A'), b);
    list.Insert(2, Kind('A'), c);
    EXPECT_EQ(list.MarkWillBeMerged({a, absent, b, c, none}), (std::vector<int>{0, 1, 2}));
    for (int h : {0, 1, 2}) EXPECT_EQ(list.Find(h)->state, State::WillBeMerged);
    EXPECT_EQ(list.FindByModel(b)->handle, 1);
    EXPECT_EQ(list.FindByModel(absent), nullptr);
}

TEST(TRMTraySlotListTest, CompactionMovesLeftwardOnlyLegByLegAndSkipsMergingContainers) {
    // A A A merged away from the middle of B A A A C D: C and D stand two slots right of their indices.
    TRMTraySlotList list = Tray({"B", "A!", "A!", "A!", "C", "D"});
    list.Remove({1, 2, 3});
    const std::vector<TRMTraySlotList::Move> moves = list.PlanCompaction(3);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].handle, 4);
    EXPECT_EQ(moves[0].legs, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(moves[0].delayFrames, 0);
    EXPECT_EQ(moves[1].handle, 5);
    EXPECT_EQ(moves[1].legs, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(moves[1].delayFrames, 3);
    EXPECT_EQ(list.Find(4)->cellIndex, 1);
    EXPECT_EQ(list.Find(5)->cellIndex, 2);
    EXPECT_TRUE(list.PlanCompaction(3).empty()) << "nothing left to close";

    // A container pushed right whose shift has not started stands left of its index: left alone.
    TRMTraySlotList pushed = Tray({"A", "B"});
    pushed.Insert(7, Kind('A'), nullptr);
    EXPECT_TRUE(pushed.PlanCompaction(3).empty());
    // A merging one is never moved, even standing right of its index.
    TRMTraySlotList merging = Tray({"B", "C!", "C!", "C!"});
    merging.Remove({0});
    EXPECT_TRUE(merging.PlanCompaction(3).empty());
    // Every later move waits the same stagger, not a growing one.
    TRMTraySlotList three = Tray({"A", "B", "C", "D"});
    three.Remove({0});
    const auto later = three.PlanCompaction(3);
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(later[2].delayFrames, 3);
    EXPECT_EQ(later[2].legs, (std::vector<int>{2}));
}

TEST(TRMTraySlotListTest, CapacityLastCellAndEjectFollowTheCount) {
    TRMTraySlotList list(7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(list.HasCapacity());
        EXPECT_EQ(list.IsLastCellActive(), i == 6) << i << " containers";
        list.Insert(i, Kind(static_cast<char>('A' + i)), nullptr);
    }
    EXPECT_FALSE(list.HasCapacity());
    EXPECT_FALSE(list.IsLastCellActive());
    const auto ejects = list.PlanEject(6, 4);
    ASSERT_EQ(ejects.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ejects[static_cast<size_t>(i)].handle, i);
        EXPECT_EQ(ejects[static_cast<size_t>(i)].frame, 6 + 4 * i);
    }
    EXPECT_EQ(list.Clear().size(), 7u);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.PlanEject(6, 4).empty());
}

}  // namespace
}  // namespace parlor::triplematch
