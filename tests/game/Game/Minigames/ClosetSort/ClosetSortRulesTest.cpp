/*
 * Checks the rules of the shelf board through tables of small boards: picking, moving, clearing,
 * falling, winning, losing and refusing a bad setup. Boards are written as strings, where a digit
 * is a visible item, a dot an empty cell and a letter a box, and Rows turns a played board back
 * into such strings. Two kinds of address are in use. Picks and moves take {index of the shelf in
 * the list, cell}, while expected clears, falls and reveals name a shelf by its grid position. The
 * tables build a fresh board per case, so no case depends on the one before.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "ClosetSortBoardText.h"

namespace parlor::closetsort {
namespace {

using boardtext::Rows;
using boardtext::Shelf;
constexpr ShelfType Hidden = ShelfType::Hidden;
constexpr ShelfType Locked = ShelfType::Locked;

// Both shelf arguments are grid positions, not list indexes, and the indexes are cells counted
// from the shelf's own left end.
FromToData Fall(Vector2Int fromShelf, int fromIndex, Vector2Int toShelf, int toIndex) {
    return {{fromShelf, fromIndex}, {toShelf, toIndex}};
}

TEST(ClosetSortRulesTest, OnlyVisibleItemsOnNormalShelvesCanBePicked) {
    const ClosetSortLevelModel board({Shelf(0, 0, "1.a"), Shelf(4, 0, "2", Hidden), Shelf(6, 0, "3", Locked)});
    struct Case {
        const char* name;
        Vector2Int address;
        bool selected;
        // Tells whether the shelf can be used, not whether the cell holds something. An empty
        // cell, a box and even cell 3 of a three-cell shelf still give true, while a Hidden,
        // Locked or missing shelf gives false.
        bool interactable;
    };
    const Case cases[] = {
        {"an item", {0, 0}, true, true},
        {"an empty cell", {0, 1}, false, true},
        {"a box", {0, 2}, false, true},
        {"a cell past the shelf's end", {0, 3}, false, true},
        {"an item on a Hidden shelf", {1, 0}, false, false},
        {"an item on a Locked shelf", {2, 0}, false, false},
        {"a shelf that does not exist", {3, 0}, false, false},
        {"a negative shelf index", {-1, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShelfElement item;
        // Starts as the opposite of the expected value, so a call that leaves the flag unwritten
        // fails the check.
        bool interactable = !c.interactable;
        EXPECT_EQ(board.TrySelectItem(c.address, item, interactable), c.selected);
        EXPECT_EQ(interactable, c.interactable);
        if (c.selected) {
            EXPECT_EQ(item, ShelfElement::Item(GameItem::Item1));
        }
    }
}

// Every rule a move sets off, as the board before, the move, the board after and the steps it
// reports.
TEST(ClosetSortRulesTest, MovesSwapClearRunsOfThreeLetShelvesFallAndOpenBoxes) {
    struct Case {
        const char* name;
        std::vector<ShelfDto> shelves;
        Vector2Int from;
        Vector2Int to;
        // One string per shelf, in the order of the list above and not by grid position.
        std::vector<std::string> after;
        // Stays empty for a move that sets off neither a run nor a fall, such as a plain swap.
        std::vector<MoveData> steps;
        // What the target cell held before the move. Moving cell 0 of "123" to cell 2 gives Item3,
        // and a move into an empty cell gives Empty.
        ShelfElement replaced;
    };
    // Puts all given runs into one step. A run is named by its first cell alone, and the source
    // shelf's run has to be passed before the target's.
    const auto clears = [](std::vector<CellData> cells) {
        MoveData step;
        for (const auto& cell : cells) step.AddClear(cell);
        return step;
    };
    // Rows count downward, so a larger y is lower on the board.
    const Vector2Int top{0, 0}, middle{0, 1}, bottom{0, 2};

    // A run on the bottom shelf empties it; the middle shelf falls onto it and the top one onto
    // the middle, all in the move's first step.
    MoveData cascade = clears({{bottom, 0}});
    for (const int i : {0, 1, 2}) cascade.AddFall(Fall(middle, i, bottom, i));
    for (const int i : {0, 1, 2}) cascade.AddFall(Fall(top, i, middle, i));

    // A shelf of three over two shelves lands on both at once.
    MoveData split;
    // A landing cell is the falling cell's column minus the x of the shelf below. Cell 2 of the
    // top shelf is in column 2, which the shelf at x 2 covers, so it lands in that shelf's cell 0.
    split.AddFall(Fall(top, 0, {0, 1}, 0));
    split.AddFall(Fall(top, 1, {0, 1}, 1));
    split.AddFall(Fall(top, 2, {2, 1}, 0));

    MoveData fallOnly;
    fallOnly.AddFall(Fall(top, 0, middle, 0));
    // Copied before the reveal is added, so fallOnly stays a bare fall for the cases that use it.
    // The reveal names the cell where the box lands, not the one it fell from.
    MoveData opens = fallOnly;
    opens.AddReveal({middle, 0});

    // Steps follow the order in which things happen. With "1" over "211", moving the 2 away leaves
    // ".11" and no run, so the first step holds just the fall. The landed 1 makes "111", and the
    // second step clears it. When the move itself makes a run, the clear and the falls it causes
    // share the first step. With the box "a" in place of the 1, the fall step also carries the
    // reveal, because the box has to open before it can match.
    const Case cases[] = {
        {"two items swap", {Shelf(0, 0, "123")}, {0, 0}, {0, 2}, {"321"}, {}, ShelfElement::Item(GameItem::Item3)},
        {"a move into an empty cell empties the source",
         {Shelf(0, 0, "12."), Shelf(4, 0, "3..")}, {1, 0}, {0, 2}, {"123", "..."}, {}, ShelfElement::Empty()},
        {"a run of three on the target shelf clears",
         {Shelf(0, 0, "11.2"), Shelf(5, 0, "1..")}, {1, 0}, {0, 2}, {"...2", "..."}, {clears({{{0, 0}, 0}})},
         ShelfElement::Empty()},
        {"the source shelf's run is reported before the target's",
         {Shelf(0, 0, "1121"), Shelf(5, 0, "212")}, {0, 2}, {1, 1}, {"...1", "..."},
         {clears({{{0, 0}, 0}, {{5, 0}, 0}})}, ShelfElement::Item(GameItem::Item1)},
        {"four in a row clear their first three", {Shelf(0, 0, "1121"), Shelf(5, 0, "1..")}, {1, 0}, {0, 2},
         {"...1", "2.."}, {clears({{{0, 0}, 0}})}, ShelfElement::Item(GameItem::Item2)},
        {"a box breaks a run even holding the same item",
         {Shelf(0, 0, "1.a"), Shelf(4, 0, "1..")}, {1, 0}, {0, 1}, {"11a", "..."}, {}, ShelfElement::Empty()},
        {"two shelves fall in one cascade after a run",
         {Shelf(0, 0, "234"), Shelf(0, 1, "556"), Shelf(0, 2, "11."), Shelf(4, 2, "1..")}, {3, 0}, {2, 2},
         {"...", "234", "556", "..."}, {cascade}, ShelfElement::Empty()},
        {"a shelf over two shelves falls only once all three cells below are empty",
         {Shelf(0, 0, "345"), Shelf(0, 1, ".6"), Shelf(2, 1, "."), Shelf(4, 1, "...")}, {1, 1}, {3, 0},
         {"...", "34", "5", "6.."}, {split}, ShelfElement::Empty()},
        {"falls without a run come first, the run they make follows",
         {Shelf(0, 0, "1"), Shelf(0, 1, "211"), Shelf(4, 1, "..")}, {1, 0}, {2, 0}, {".", "...", "2."},
         {fallOnly, clears({{middle, 0}})}, ShelfElement::Empty()},
        {"a box landing on a Normal shelf opens and then matches",
         {Shelf(0, 0, "a", Hidden), Shelf(0, 1, "211"), Shelf(4, 1, "..")}, {1, 0}, {2, 0}, {".", "...", "2."},
         {opens, clears({{middle, 0}})}, ShelfElement::Empty()},
        {"a box landing on a Locked shelf stays closed",
         {Shelf(0, 0, "a", Hidden), Shelf(0, 1, ".", Locked), Shelf(2, 1, "2..")}, {2, 0}, {2, 1}, {".", "a", ".2."},
         {fallOnly}, ShelfElement::Empty()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClosetSortLevelModel board(c.shelves);
        // Begins with a leftover step, so the comparison below also proves that a successful move
        // discards what the list held before.
        std::vector<MoveData> steps{MoveData{}};
        // No case expects Item8, so a call that does not write the replaced element is noticed.
        ShelfElement replaced = ShelfElement::Item(GameItem::Item8);
        bool interactable = false;
        ASSERT_TRUE(board.MoveFromTo(c.from, c.to, steps, replaced, interactable));
        EXPECT_TRUE(interactable);
        EXPECT_EQ(Rows(board), c.after);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(replaced, c.replaced);
    }
}

TEST(ClosetSortRulesTest, RefusedMovesChangeNothing) {
    // Shelf 3 is empty and Normal. Moves aimed at its cell 0 can therefore be refused on account
    // of their source alone.
    const std::vector<ShelfDto> shelves{Shelf(0, 0, "1.a"), Shelf(4, 0, "2.", Hidden), Shelf(7, 0, "3.", Locked),
                                        Shelf(0, 1, "...")};
    struct Case {
        const char* name;
        Vector2Int from;
        Vector2Int to;
        // Follows the target shelf when both shelves exist: a move from a Hidden shelf to the
        // Normal shelf 3 is refused, yet gives true. A source shelf that does not exist gives
        // false even though the target is Normal.
        bool toInteractable;
    };
    const Case cases[] = {
        {"onto a box", {0, 0}, {0, 2}, true},
        {"onto a Hidden shelf", {0, 0}, {1, 1}, false},
        {"onto a Locked shelf", {0, 0}, {2, 1}, false},
        {"past the target shelf's end", {0, 0}, {3, 3}, true},
        {"from an empty cell", {0, 1}, {3, 0}, true},
        {"from a box", {0, 2}, {3, 0}, true},
        {"from a Hidden shelf", {1, 0}, {3, 0}, true},
        {"from a Locked shelf", {2, 0}, {3, 0}, true},
        {"to a shelf that does not exist", {0, 0}, {4, 0}, false},
        {"from a shelf that does not exist", {4, 0}, {3, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClosetSortLevelModel board(shelves);
        // A full copy taken before the attempt, so the comparison covers the whole board and not
        // just the two cells named in the move.
        const ClosetSortLevelModel before = board;
        std::vector<MoveData> steps;
        ShelfElement replaced;
        // Set to the opposite of the expected value, because a refused move must still write the
        // flag.
        bool interactable = !c.toInteractable;
        EXPECT_FALSE(board.MoveFromTo(c.from, c.to, steps, replaced, interactable));
        EXPECT_EQ(interactable, c.toInteractable);
        EXPECT_EQ(board, before);
        EXPECT_TRUE(steps.empty());
    }
}

TEST(ClosetSortRulesTest, RunsOfThreeFormOnlyFromVisibleItemsOnWideNormalShelves) {
    struct Case {
        const char* cells;
        ShelfType type;
        const char* after;
        // First cells of the expected runs, from left to right.
        std::vector<int> runStarts;
    };
    // Cells are matched from the left in groups of three, and the search goes on after a cleared
    // group. "1111" clears cells 0 to 2 and keeps the last 1, "111111" gives runs at 0 and 3, and
    // "112111" gives one at 3. A gap or a box ends a run, so "11.1" and "1a11" stay as they are.
    const Case cases[] = {
        {"111", ShelfType::Normal, "...", {0}},
        {"1111", ShelfType::Normal, "...1", {0}},
        {"111111", ShelfType::Normal, "......", {0, 3}},
        {"112111", ShelfType::Normal, "112...", {3}},
        {"11.1", ShelfType::Normal, "11.1", {}},
        {"11a", ShelfType::Normal, "11a", {}},
        {"a11", ShelfType::Normal, "a11", {}},
        {"1a11", ShelfType::Normal, "1a11", {}},
        {"aaa", ShelfType::Normal, "aaa", {}},
        {"a111", ShelfType::Normal, "a...", {1}},
        {"11", ShelfType::Normal, "11", {}},
        {"111", ShelfType::Hidden, "111", {}},
        {"111", ShelfType::Locked, "111", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        const ShelfDto dto = Shelf(2, 3, c.cells, c.type);
        // The index 0 differs from the position (2, 3), so the expected clears show that a run is
        // reported by grid position.
        ShelfModel shelf(0, dto.Position(), dto.Type, dto.Items);
        MoveData step;
        EXPECT_EQ(shelf.TryMatch(step), !c.runStarts.empty());
        EXPECT_EQ(boardtext::Text(shelf.Items()), c.after);
        std::vector<CellData> expected;
        for (const int start : c.runStarts) expected.push_back({{2, 3}, start});
        // The list of clears is optional. Reading a missing one as empty lets the cases without a
        // run share this comparison.
        EXPECT_EQ(step.ShelvesToClear.value_or(std::vector<CellData>{}), expected);
        EXPECT_EQ(step.HasData(), !c.runStarts.empty());
    }
}

TEST(ClosetSortRulesTest, AShelfFallsOnlyWhenEveryCellHasAShelfBelowWithinTheGrid) {
    struct Case {
        const char* name;
        std::vector<ShelfDto> shelves;
        // No value means that the shelf must have no entry in the fall table at all, not an entry
        // with an empty list.
        std::optional<std::vector<FromToData>> falls;  // of the first shelf
    };
    // Landing cells are found by column: the shelf at x 1 over one at x 0 lands its cells 0 and 1
    // in cells 1 and 2, across the empty rows between. The nearest shelf is chosen by row, not by
    // list order, which is why the one in row 4 is listed before the one in row 2. A single cell
    // with nothing below rules out the fall for the whole shelf.
    const Case cases[] = {
        {"over a gap of rows", {Shelf(1, 0, "12"), Shelf(0, 5, "...")},
         std::vector<FromToData>{Fall({1, 0}, 0, {0, 5}, 1), Fall({1, 0}, 1, {0, 5}, 2)}},
        {"the nearest shelf below takes the cell", {Shelf(0, 0, "1"), Shelf(0, 4, "."), Shelf(0, 2, ".")},
         std::vector<FromToData>{Fall({0, 0}, 0, {0, 2}, 0)}},
        {"one cell over nothing", {Shelf(0, 0, "12"), Shelf(0, 3, ".")}, std::nullopt},
        {"on the last row", {Shelf(0, 7, "1"), Shelf(1, 7, ".")}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClosetSortLevelModel board(c.shelves);
        const auto it = board.FallTable().find(c.shelves[0].Position());
        // Has to stop the test on a mismatch, since the iterator is dereferenced below when falls
        // are expected.
        ASSERT_EQ(it != board.FallTable().end(), c.falls.has_value());
        if (c.falls) {
            EXPECT_EQ(it->second, *c.falls);
        }
    }

    // The shelf over the gap keeps its items even with every cell under it empty.
    ClosetSortLevelModel board({Shelf(0, 0, "12"), Shelf(0, 3, "."), Shelf(4, 3, "3.")});
    std::vector<MoveData> steps;
    ShelfElement replaced;
    bool interactable = false;
    // Moves the 3 within its own shelf, just to make the board look for falls. Column 1 of the
    // first shelf has nothing below it, so that shelf stays.
    ASSERT_TRUE(board.MoveFromTo({2, 0}, {2, 1}, steps, replaced, interactable));
    EXPECT_EQ(Rows(board), (std::vector<std::string>{"12", ".", ".3"}));
    EXPECT_TRUE(steps.empty());
}

TEST(ClosetSortRulesTest, TheLevelFailsOnlyWhenNoRunAndNoFallCanBeMade) {
    struct Case {
        const char* name;
        std::vector<ShelfDto> shelves;
        bool solved;
        bool failed;
    };
    // A board is lost when neither a run nor a fall is within reach. Three visible items of a kind
    // on Normal shelves are enough for a run, provided some Normal shelf is at least three cells
    // wide. For a fall, the items below must fit into empty cells elsewhere: with "123" over
    // "45.", the 4 and 5 need two such cells, so ".." beside them keeps the level alive and "."
    // loses it. Items on a Locked shelf cannot be moved aside, yet they still keep the board from
    // being solved.
    const Case cases[] = {
        {"every shelf empty", {Shelf(0, 0, "..."), Shelf(0, 1, "..", Locked)}, true, false},
        {"an item left on a Locked shelf", {Shelf(0, 0, "..."), Shelf(0, 1, "1", Locked)}, false, true},
        {"three of a kind spread over three shelves", {Shelf(0, 0, "123"), Shelf(4, 0, "145"), Shelf(8, 0, "167")}, false,
         false},
        {"three of a kind but one on a Locked shelf", {Shelf(0, 0, "123"), Shelf(4, 0, "145"), Shelf(8, 0, "167", Locked)},
         false, true},
        {"boxes are not counted", {Shelf(0, 0, "1aa"), Shelf(4, 0, "1..")}, false, true},
        {"full cells, no triple, the shelf above stands on full cells",
         {Shelf(0, 0, "123"), Shelf(0, 1, "456"), Shelf(4, 1, "78")}, false, true},
        {"the items below can be moved aside, then the shelf falls",
         {Shelf(0, 0, "123"), Shelf(0, 1, "45."), Shelf(4, 1, "..")}, false, false},
        {"too few other empty cells to clear the way", {Shelf(0, 0, "123"), Shelf(0, 1, "45."), Shelf(4, 1, ".")}, false,
         true},
        {"a full Locked cell below blocks the fall", {Shelf(0, 0, "123"), Shelf(0, 1, "4..", Locked), Shelf(4, 1, "...")},
         false, true},
        {"the same cell on a Normal shelf can be cleared", {Shelf(0, 0, "123"), Shelf(0, 1, "4.."), Shelf(4, 1, "...")},
         false, false},
        {"an empty shelf above full cells does not help", {Shelf(0, 0, "..."), Shelf(0, 1, "456"), Shelf(4, 1, "12")},
         false, true},
        // Three of a kind on Normal shelves, but none of them can ever hold a run of three.
        {"no Normal shelf three cells wide", {Shelf(0, 0, "11"), Shelf(3, 0, "1."), Shelf(6, 0, "...", Hidden)}, false,
         true},
        {"no Normal shelf three cells wide though one could fall",
         {Shelf(0, 0, "22", Hidden), Shelf(0, 1, ".."), Shelf(3, 1, "2.")}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClosetSortLevelModel board(c.shelves);
        EXPECT_EQ(board.IsLevelSolved(), c.solved);
        EXPECT_EQ(board.IsLevelFailed(), c.failed);
        // Play goes on exactly while the board is neither solved nor failed.
        EXPECT_EQ(board.CanPlay(), !c.solved && !c.failed);
    }
}

TEST(ClosetSortRulesTest, ABoardThatCannotBeSetUpIsRefused) {
    ShelfDto unknownShelf = Shelf(0, 0, "1");
    unknownShelf.Type = static_cast<ShelfType>(5);
    ShelfDto unknownCell = Shelf(0, 0, "1");
    unknownCell.Items[0].Type = static_cast<ShelfElementType>(9);
    ShelfDto unknownItem = Shelf(0, 0, "1.");
    unknownItem.Items[0].Data.Id = static_cast<GameItem>(99);
    unknownItem.Items[1].Data.Id = static_cast<GameItem>(99);  // an empty cell's item means nothing
    struct Case {
        const char* name;
        std::vector<ShelfDto> shelves;
        const char* message;
    };
    // Shelf numbers in the messages are places in the list, counted from 0. A shelf's last column
    // is x plus its width minus 1, so three cells from x 14 would reach column 16, past 15. For x
    // 2147483646 that sum is 2147483648, one more than a 32-bit int can hold, so the range check
    // has to refuse such a shelf without overflowing.
    const Case cases[] = {
        {"an unknown shelf type", {Shelf(0, 1, "1"), unknownShelf}, "Unknown shelf type: 5"},
        {"an unknown cell kind", {unknownCell}, "Unknown shelf element type: 9"},
        {"an unknown item", {unknownItem}, "Unknown game item: 99"},
        {"below the last row", {Shelf(0, 0, "1"), Shelf(0, 8, ".")},
         "Shelf 1 at (0, 8) reaches outside the grid (columns 0 to 15, rows 0 to 7)"},
        {"far above the first row", {Shelf(0, -2000000000, "111")},
         "Shelf 0 at (0, -2000000000) reaches outside the grid (columns 0 to 15, rows 0 to 7)"},
        {"left of the first column", {Shelf(-1, 0, "111")},
         "Shelf 0 at (-1, 0) reaches outside the grid (columns 0 to 15, rows 0 to 7)"},
        {"cells past the last column", {Shelf(14, 0, "111")},
         "Shelf 0 at (14, 0) reaches outside the grid (columns 0 to 15, rows 0 to 7)"},
        {"cells past the largest number", {Shelf(2147483646, 2147483647, "111")},
         "Shelf 0 at (2147483646, 2147483647) reaches outside the grid (columns 0 to 15, rows 0 to 7)"},
        {"two shelves at one position", {Shelf(2, 1, "1"), Shelf(2, 1, "2")}, "Two shelves stand at (2, 1)"},
        {"two shelves over one grid cell", {Shelf(0, 0, "123"), Shelf(2, 0, "4")},
         "Shelf 1 covers grid cell (2, 0), which another shelf covers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const ClosetSortLevelModel board(c.shelves);
            // Reached when the constructor accepts the board. It records the failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "built";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace parlor::closetsort
