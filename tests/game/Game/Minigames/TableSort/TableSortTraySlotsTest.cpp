#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Game/Minigames/TableSort/Views/ElementPath.h"
#include "Game/Minigames/TableSort/Views/TableSortTraySlots.h"

namespace parlor::tablesort {
namespace {

using State = TrayCellState;

const ItemDataDto A{ItemType::Cupcake, ItemColor::Red};
const ItemDataDto B{ItemType::Cupcake, ItemColor::Blue};
const ItemDataDto C{ItemType::Cupcake, ItemColor::Green};

// A row of slots from letters: 'a' a landed A, 'A' an A still arriving, 'x' an A merging; the
// same for b and c.
TableSortTraySlots Row(const std::string& row) {
    TableSortTraySlots slots;
    for (const char c : row) {
        const char lower = static_cast<char>(c | 0x20);
        const ItemDataDto item = lower == 'a' || lower == 'x' ? A : lower == 'b' ? B : C;
        const int id = slots.Insert(static_cast<int>(slots.Slots().size()), item);
        if (lower == 'x') slots.Find(id)->State = State::Merging;
        else if (c == lower) slots.Find(id)->State = State::InTray;
    }
    return slots;
}

// What the extra pool may take: resting slots from the right, a kind no more often than the
// model still counts it; a three whose last muffin is on its way is counted 0 and stays.
TEST(TableSortTraySlotsTest, TheExtraPoolTakesRestingSlotsFromTheRightWithinTheModelsCounts) {
    struct Case {
        const char* row;
        int countA, countB, countC;
        std::vector<int> positions;  // of the parked slots, right to left
    };
    const Case cases[] = {
        {"aabbccc", 2, 2, 3, {6, 5, 4}},  // a full panel: the three rightmost
        {"aab", 2, 1, 0, {2, 1, 0}},
        {"abC", 1, 1, 1, {1, 0}},          // the arriving C stays
        {"", 0, 0, 0, {}},
        {"aa", 0, 0, 0, {}},               // their third A is walking: the model matched them
        {"aab", 0, 1, 0, {2}},
        {"aaab", 1, 1, 0, {3, 2}},         // one A counted: only one of the three goes
        {"xxxb", 0, 1, 0, {3}},            // merging slots never go
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const TableSortTraySlots slots = Row(c.row);
        const auto counted = [&c](const ItemDataDto& kind) { return kind == A ? c.countA : kind == B ? c.countB : c.countC; };
        std::vector<int> positions;
        for (const int id : slots.Parkable(3, counted)) positions.push_back(slots.PositionOf(id));
        EXPECT_EQ(positions, c.positions);
    }
}

TEST(TableSortTraySlotsTest, AnArrivalGoesBesideItsKindAndCompletesAThreeWithTheLandedOnes) {
    struct Case {
        const char* row;
        ItemDataDto item;
        int index;
        std::optional<int> matchFrom;
    };
    const Case cases[] = {
        {"", A, 0, std::nullopt},
        {"aa", A, 2, 0},         // A A at 0 and 1: the next A goes to 2 and matches from 0
        {"aab", A, 2, 0},        // after the As, before the B
        {"xxx", A, 3, std::nullopt},  // a three about to go: the next goes to the end
        {"ab", A, 1, std::nullopt},
        {"bab", B, 3, std::nullopt},  // beside the rightmost B
        {"aAb", A, 2, std::nullopt},  // the middle A still arriving does not count
        {"cab", C, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TableSortTraySlots slots = Row(c.row);
        const int index = slots.GetIndexForModel(c.item);
        EXPECT_EQ(index, c.index);
        slots.Insert(index, c.item);
        EXPECT_EQ(slots.CanBeMatched(index), c.matchFrom);
    }
    // One landed A on each side of the arrival: a three, from the leftmost.
    TableSortTraySlots both = Row("aba");
    const int id = both.Insert(1, A);
    EXPECT_FALSE(both.CanBeMatched(1)) << "the B breaks the run on the right";
    both.Remove(both.Slots()[2].Id);
    EXPECT_EQ(both.CanBeMatched(both.PositionOf(id)), 0);
}

TEST(TableSortTraySlotsTest, TheRowShiftsForAnArrivalAndClosesUpAfterAThreeSkippingMergingSlots) {
    TableSortTraySlots slots = Row("abc");
    const int inserted = slots.Insert(1, A);
    const std::vector<int> shifted = slots.ShiftAfter(1);
    EXPECT_EQ(shifted.size(), 2u) << "b and c move on one slot";
    EXPECT_EQ(slots.Slots()[2].Index, 2);
    EXPECT_EQ(slots.Slots()[3].Index, 3);
    EXPECT_EQ(slots.DistinctItems(), 3);

    slots.Find(slots.Slots()[0].Id)->State = State::Merging;
    slots.Find(inserted)->State = State::Merging;
    slots.Remove(slots.Slots()[0].Id);
    slots.Remove(inserted);
    const std::vector<TableSortTraySlots::Slide> moves = slots.Compact();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].To, 0);
    EXPECT_EQ(moves[0].Count, 2) << "two slots to the left";
    EXPECT_EQ(slots.Slots()[1].Index, 1);
}

TEST(ElementPathTest, TurnsBecomeOneDiagonalStepAndLocksHoldBothCells) {
    // Down, then right: one Inner diagonal whose corner is the cell below the start.
    const std::vector<ElementPathNode> turn = ElementPath::Create({{0, 0}, {0, 1}, {1, 1}});
    ASSERT_EQ(turn.size(), 2u);
    EXPECT_EQ(turn[1].cell, (Vector2Int{1, 1}));
    ASSERT_TRUE(turn[1].additionalCell.has_value());
    EXPECT_EQ(*turn[1].additionalCell, (Vector2Int{0, 1}));
    EXPECT_EQ(turn[1].Direction, DiagonalDirection::Inner);
    // Right, then down: Outer.
    const std::vector<ElementPathNode> outer = ElementPath::Create({{0, 0}, {1, 0}, {1, 1}});
    ASSERT_EQ(outer.size(), 2u);
    EXPECT_EQ(outer[1].Direction, DiagonalDirection::Outer);
    // A straight way: plain steps only.
    const std::vector<ElementPathNode> straight = ElementPath::Create({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
    ASSERT_EQ(straight.size(), 4u);
    for (const ElementPathNode& node : straight) {
        EXPECT_FALSE(node.additionalCell.has_value());
        EXPECT_EQ(node.Direction, DiagonalDirection::None);
    }
    EXPECT_TRUE(ElementPath::Create({}).empty());

    CellLocks locks;
    locks.Lock(turn[1]);
    EXPECT_TRUE(locks.IsLocked(Vector2Int{0, 1})) << "the corner is held with the cell";
    EXPECT_TRUE(locks.IsLocked(ElementPathNode{{0, 1}, std::nullopt, DiagonalDirection::None}));
    EXPECT_FALSE(locks.IsLocked(straight[0]));
    locks.Unlock(turn[1]);
    EXPECT_FALSE(locks.IsLocked(turn[1]));
}

}  // namespace
}  // namespace parlor::tablesort
