/*
 * Exercises the rules of the table game on the model alone, without views or an engine. Boards are
 * drawn as text and turned into a model, and the tests then change it as play would: muffins go
 * into the panel, from there to the extra pool, cells are emptied, and dispensers fill them. Those
 * steps feed the questions whether the level is solved, failed or still playable. The last test
 * covers the step before, in which an authored level becomes the record that a model is built
 * from.
 */
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "Game/Minigames/TableSort/Levels/TableSortLevelScriptable.h"
#include "Game/Minigames/TableSort/Managers/PathFinderManager.h"
#include "Game/Minigames/TableSort/Models/EmptyCellModel.h"
#include "game/Game/Minigames/TableSort/TableSortBoardText.h"

namespace parlor::tablesort {
namespace {

using boardtext::Kind;
using boardtext::Model;

// Together with MinInt this is the span of a board without game items: the smallest row starts at
// the top of the range and the largest at the bottom, and no item moves them. A caller can tell it
// by the first being greater than the second.
constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr int MinInt = std::numeric_limits<int>::min();

// Shows that position, not the number of records, decides how many cells there are.
TEST(TableSortLevelTest, BuildsOneModelPerRecordTheLaterOfTwoAtAPlaceWinning) {
    TableSortLevelData level = boardtext::Level({"r.", "#u"});
    // A fifth record for the place where the red muffin is. The model still has four cells, and
    // the wall has replaced the muffin.
    level.Cells.push_back({0, 0, BoardElementType::Ground, std::nullopt, std::nullopt});
    const TableSortLevel model(level.Width, level.Height, 3, level.Cells);
    EXPECT_EQ(model.Items().size(), 4u);
    EXPECT_EQ(model.Items().at({0, 0})->Type(), BoardElementType::Ground);
    EXPECT_EQ(model.Items().at({1, 1})->Type(), BoardElementType::Item);
    EXPECT_EQ(model.FrameId(), 3);
    for (const auto& [position, cell] : model.Items()) EXPECT_FALSE(cell->IsClickable()) << "nothing is clickable before the path finder";
    // The red one was overwritten, so the muffin at (1, 1) alone keeps the level open.
    EXPECT_FALSE(model.IsLevelSolved()) << "the blue muffin is left";
}

// Looks at two questions that count different things: the span takes in boxes and dispensers,
// while the solved check asks for open muffins.
TEST(TableSortLevelTest, TheRowSpanCoversTheGameItemsAndABoardWithoutMuffinsIsSolvedAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::pair<int, int> span;
        bool solved;
    };
    // The span holds the first and the last row with a game item. In the first board the muffin is
    // in row 1 and the box in row 3, giving {1, 3}; the wall in row 2 does not count.
    const Case cases[] = {
        {"muffins and a box", {"...", ".r.", "#.#", ".U."}, {1, 3}, false},
        {"floor and walls only", {"..#", "#..", "..."}, {MaxInt, MinInt}, true},
        {"a dispenser counts as a game item, its queue not as muffins", {"...", "#v#", "..."}, {1, 1}, true},
        {"a box alone does not keep the level open", {"U", "."}, {0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue goes to each board, but it is used by the one that has a dispenser. The text
        // board takes a queue only when it meets one.
        const TableSortLevel model = Model(c.rows, {"rrr"});
        EXPECT_EQ(model.MinMaxElementPositionOy(), c.span);
        EXPECT_EQ(model.IsLevelSolved(), c.solved);
        // The panel is empty here, so the level cannot have failed, and playable is simply the
        // opposite of solved.
        EXPECT_EQ(model.CanPlay(), !c.solved);
    }
}

// Calls the model's own factory directly, as code would that skips the validator, and expects an
// exception instead of a cell with a missing record.
TEST(TableSortLevelTest, TheModelRefusesACellWithoutTheRecordItsTypeNeeds) {
    // The dispenser has three ways to be incomplete: no record at all, a record without a queue,
    // and a queue with a muffin that has no data.
    const LevelCellDataDto cells[] = {
        {0, 0, BoardElementType::Item, std::nullopt, std::nullopt},
        {0, 0, BoardElementType::HiddenItem, std::nullopt, std::nullopt},
        {0, 0, BoardElementType::Spawner, std::nullopt, std::nullopt},
        {0, 0, BoardElementType::Spawner, std::nullopt, SpawnerDataDto{0, 1, std::nullopt}},
        {0, 0, BoardElementType::Spawner, std::nullopt, SpawnerDataDto{0, 1, std::vector<ElementDataDto>{{BoardElementType::Item, std::nullopt}}}},
    };
    for (const LevelCellDataDto& cell : cells) {
        SCOPED_TRACE(BoardElementTypeName(cell.Type));
        EXPECT_THROW(TableSortLevel::CreateCellData(cell), std::invalid_argument);
    }
    // A type number outside the enumeration is handled differently: it gives an empty cell and
    // does not throw.
    EXPECT_EQ(TableSortLevel::CreateCellData({0, 0, static_cast<BoardElementType>(99), std::nullopt, std::nullopt})->Type(),
              BoardElementType::Empty);
}

// Uses three panels: one that makes a set early, one that fills up without a set, and one where
// the last place completes a set.
TEST(TableSortLevelTest, ThePanelMatchesThreesAtOnceAndFailsAtSeven) {
    TableSortLevel model = Model({"r"});
    EXPECT_TRUE(model.TryAddPanelItem(Kind('u')));
    EXPECT_TRUE(model.TryAddPanelItem(Kind('u')));
    EXPECT_TRUE(model.TryAddPanelItem(Kind('g')));
    EXPECT_EQ(model.ItemsInPanelCount(), 2) << "kinds, not muffins";
    EXPECT_EQ(model.PanelTotal(), 3);
    // Two blues and a green are in the panel. The third blue makes four for a moment, the set of
    // three leaves, and the green is what remains.
    EXPECT_TRUE(model.TryAddPanelItem(Kind('u')));
    EXPECT_EQ(model.PanelTotal(), 1) << "the third blue takes all three out in the same call";
    EXPECT_EQ(model.PanelCount(Kind('u')), 0);
    EXPECT_EQ(model.ItemsInPanelCount(), 1);

    TableSortLevel full = Model({"r"});
    // Three pairs fill six of the seven places without completing a set, so the next muffin
    // decides the level.
    for (const char k : std::string("oobbgg")) ASSERT_TRUE(full.TryAddPanelItem(Kind(k)));
    EXPECT_TRUE(full.IsPanelAlmostFull());
    EXPECT_FALSE(full.IsLevelFailed());
    EXPECT_TRUE(full.TryAddPanelItem(Kind('p'))) << "the seventh is always accepted";
    EXPECT_EQ(full.PanelTotal(), 7);
    EXPECT_TRUE(full.IsLevelFailed());
    EXPECT_FALSE(full.CanPlay());
    // A third orange would complete a set, but the level has already failed, and the refusal comes
    // before any matching.
    EXPECT_FALSE(full.TryAddPanelItem(Kind('o')));
    EXPECT_EQ(full.PanelCount(Kind('o')), 2) << "a refused add changes nothing";
    EXPECT_EQ(full.PanelTotal(), 7);

    TableSortLevel matched = Model({"r"});
    for (const char k : std::string("oobbgg")) matched.TryAddPanelItem(Kind(k));
    EXPECT_TRUE(matched.TryAddPanelItem(Kind('b')));
    // The match is made before the panel is judged full: 6 + 1 - 3 = 4, so the level goes on.
    EXPECT_EQ(matched.PanelTotal(), 4) << "a seventh that completes a set plays on";
    EXPECT_TRUE(matched.CanPlay());
}

// Moves muffins from the panel to the pool, then reads and removes them by index.
TEST(TableSortLevelTest, ThePoolTakesPanelMuffinsInOrderAndRefusesIndexesOutsideIt) {
    TableSortLevel model = Model({"r"});
    model.TryAddPanelItem(Kind('u'));
    model.TryAddPanelItem(Kind('g'));
    // There is no purple in the panel, so neither the panel nor the pool may change.
    model.RemoveFromTrayToExtraPool(Kind('p'));
    EXPECT_TRUE(model.ExtraPool().empty()) << "a kind that is not in the panel";
    EXPECT_EQ(model.PanelTotal(), 2);
    model.RemoveFromTrayToExtraPool(Kind('g'));
    model.RemoveFromTrayToExtraPool(Kind('u'));
    EXPECT_EQ(model.PanelTotal(), 0);
    EXPECT_EQ(model.ItemsInPanelCount(), 0);
    // The pool keeps the order in which muffins were taken out, green before blue, although the
    // blue had entered the panel first.
    EXPECT_EQ(model.ExtraPool(), (std::vector<ItemDataDto>{Kind('g'), Kind('u')}));

    // The nearest indexes outside a pool of two, one on each side. A refusal leaves the output
    // pointer null.
    for (const int index : {-1, 2}) {
        std::unique_ptr<ItemCellModel> cell;
        EXPECT_FALSE(model.TryGetPooledItem(index, cell)) << index;
        EXPECT_EQ(cell, nullptr);
        EXPECT_FALSE(model.RemovePooledItem(index)) << index;
    }
    std::unique_ptr<ItemCellModel> cell;
    // Getting a pooled muffin hands out a new cell and leaves the pool as it is; taking it out is
    // a separate call.
    ASSERT_TRUE(model.TryGetPooledItem(1, cell));
    EXPECT_EQ(cell->ItemData(), Kind('u'));
    EXPECT_TRUE(cell->IsClickable());
    // Removing the green moves the blue from index 1 to index 0, so an index kept from before
    // would now point at something else.
    ASSERT_TRUE(model.RemovePooledItem(0));
    EXPECT_EQ(model.ExtraPool(), (std::vector<ItemDataDto>{Kind('u')}));

    // A pooled muffin keeps the level open.
    TableSortLevel empty = Model({"."});
    empty.TryAddPanelItem(Kind('r'));
    empty.RemoveFromTrayToExtraPool(Kind('r'));
    EXPECT_FALSE(empty.IsLevelSolved());
}

// The space in the text leaves (1, 0) without a cell although it lies within the board's size; (5,
// 5) lies outside altogether. Both are refused in the same way.
TEST(TableSortLevelTest, CellsAreReplacedOnlyWhereTheyExist) {
    TableSortLevel model = Model({"r ", ".."});
    EXPECT_FALSE(model.TrySetCell({1, 0}, std::make_unique<EmptyCellModel>())) << "no cell there";
    EXPECT_FALSE(model.TrySetCell({5, 5}, std::make_unique<EmptyCellModel>()));
    EXPECT_EQ(model.Items().size(), 3u);
    const CellModel* cell = nullptr;
    EXPECT_FALSE(model.TryGetCell({1, 0}, cell));
    // Replaces the only muffin, and the solved check follows at once.
    ASSERT_TRUE(model.TrySetCell({0, 0}, std::make_unique<EmptyCellModel>()));
    EXPECT_TRUE(model.IsLevelSolved());
}

// Goes through the reasons for a refusal one at a time: a taken target, a missing one, one filled
// a moment ago, and an empty queue.
TEST(TableSortLevelTest, ADispenserFillsOnlyAnExistingEmptyTargetWhileItHasMuffins) {
    // Dispensers: (0,0) fills the floor below; (2,0) a muffin below; (4,0) a missing cell.
    TableSortLevel model = Model({"v.v.v", ". r  "}, {"ug", "g", "g"});
    // The cast is unchecked, so x must be 0, 2 or 4, the columns with a dispenser. The cell is
    // looked up on each call and not kept.
    const auto spawner = [&](int x) -> ItemSpawnerCellModel& {
        CellModel* cell = nullptr;
        model.TryGetCell({x, 0}, cell);
        return static_cast<ItemSpawnerCellModel&>(*cell);
    };
    SpawnedItemData spawned;
    EXPECT_FALSE(model.TrySpawnElement({}, spawner(2), spawned)) << "the target holds a muffin";
    EXPECT_FALSE(model.TrySpawnElement({}, spawner(4), spawned)) << "the target does not exist";
    // The refusals have not touched the output, and the dispenser below still has its one muffin.
    EXPECT_EQ(spawned.Model, nullptr);
    EXPECT_EQ(spawner(2).ItemsCount(), 1);

    // The first argument does not choose the cell: with {9, 9} given, the muffin still lands on
    // the dispenser's own target (0, 1). The queue "ug" is served from the front, so the blue
    // comes first.
    ASSERT_TRUE(model.TrySpawnElement({9, 9}, spawner(0), spawned));
    EXPECT_EQ(spawned.CellPosition, (Vector2Int{0, 1}));
    ASSERT_NE(spawned.Model, nullptr);
    EXPECT_EQ(spawned.Model->ItemData(), Kind('u'));
    EXPECT_TRUE(spawned.Model->IsClickable());
    // The returned pointer is the cell the model now owns at the target, not a copy of it.
    EXPECT_EQ(model.Items().at({0, 1}).get(), spawned.Model);
    EXPECT_EQ(spawner(0).Items(), (std::vector<ItemDataDto>{Kind('g')}));
    EXPECT_FALSE(model.TrySpawnElement({}, spawner(0), spawned)) << "its target is taken now";

    model.TrySetCell({0, 1}, std::make_unique<EmptyCellModel>());
    ASSERT_TRUE(model.TrySpawnElement({}, spawner(0), spawned));
    // Emptied once more, so that the refusal below can come from the empty queue alone and not
    // from a taken target.
    model.TrySetCell({0, 1}, std::make_unique<EmptyCellModel>());
    EXPECT_FALSE(spawner(0).HasItems());
    EXPECT_FALSE(model.TrySpawnElement({}, spawner(0), spawned)) << "the queue is empty";
    // Filled with a colour that was never queued, to show that a failed call leaves the caller's
    // value as it was.
    ItemDataDto none = Kind('o');
    EXPECT_FALSE(spawner(0).TryGetNextItemId(none));
    EXPECT_EQ(none, Kind('o'));
}

// The copy must own its cells, queues and panel. If it shared any of them, trying something out on
// a copy would change the real board.
TEST(TableSortLevelTest, ACopyIsAWholeIndependentBoard) {
    TableSortLevel model = Model({"v", "."}, {"rr"});
    TableSortLevel copy = model;
    CellModel* cell = nullptr;
    // The dispenser is looked up in the copy, so the spawn takes the muffin out of the copy's
    // queue.
    copy.TryGetCell({0, 0}, cell);
    SpawnedItemData spawned;
    ASSERT_TRUE(copy.TrySpawnElement({}, static_cast<ItemSpawnerCellModel&>(*cell), spawned));
    copy.TryAddPanelItem(Kind('r'));
    EXPECT_EQ(model.Items().at({0, 1})->Type(), BoardElementType::Empty);
    EXPECT_EQ(static_cast<const ItemSpawnerCellModel&>(*model.Items().at({0, 0})).ItemsCount(), 2);
    EXPECT_EQ(model.PanelTotal(), 0);
    // The original has no muffin on its floor, and its two queued ones do not count. The copy has
    // one at (0, 1) and another in its panel.
    EXPECT_TRUE(model.IsLevelSolved());
    EXPECT_FALSE(copy.IsLevelSolved());
}

// Builds the authored cells by hand, converts them, and compares the result field by field.
TEST(TableSortLevelTest, AnAuthoredLevelBecomesTheRecordWithDispensersFillingOneStepInTheirDirection) {
    std::vector<CellData> cells;
    // Returns a reference into the vector, which the next add may move to new memory. Each caller
    // therefore finishes with its cell before adding another.
    const auto add = [&](int x, int y, BoardElementType type) -> CellData& {
        CellData& cell = cells.emplace_back();
        cell.SetXY(x, y);
        cell._type = type;
        return cell;
    };
    add(0, 0, BoardElementType::Item)._itemData = {ItemType::Cupcake, ItemColor::Blue};
    add(1, 0, BoardElementType::HiddenItem)._itemData = {ItemType::Cupcake, ItemColor::Red};
    add(2, 0, BoardElementType::Ground);
    const SpawnerDirection directions[] = {SpawnerDirection::Up, SpawnerDirection::Right, SpawnerDirection::Down, SpawnerDirection::Left};
    // The dispensers stand in column 1 at rows 2, 4, 6 and 8, one for each direction.
    for (int i = 0; i < 4; ++i) {
        CellData& spawner = add(1, 2 + 2 * i, BoardElementType::Spawner);
        spawner._spawnerData._direction = directions[i];
        spawner._spawnerData._itemsData = {{ItemType::Cupcake, ItemColor::Green}, {ItemType::Cupcake, ItemColor::Yellow}};
    }
    // The three numbers are the frame id, the width and the height, as the checks below read them
    // back.
    const TableSortLevelScriptable asset("level", "file", 2, 3, 10, cells);
    const auto level = asset.CreateLevelData();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Minigame(), MiniGameType::TableSort);
    EXPECT_FALSE(level->LevelGuid().IsEmpty());
    EXPECT_NE(asset.CreateLevelData()->LevelGuid(), level->LevelGuid()) << "a fresh GUID each time";
    EXPECT_EQ(level->Width, 3);
    EXPECT_EQ(level->Height, 10);
    EXPECT_EQ(level->FrameId, 2);
    ASSERT_EQ(level->Cells.size(), 7u);
    EXPECT_EQ(level->Cells[0].ItemData, (ItemDataDto{ItemType::Cupcake, ItemColor::Blue}));
    EXPECT_EQ(level->Cells[1].ItemData, (ItemDataDto{ItemType::Cupcake, ItemColor::Red}));
    EXPECT_FALSE(level->Cells[2].ItemData.has_value()) << "a wall carries no muffin";
    EXPECT_FALSE(level->Cells[2].SpawnerData.has_value());
    // One step from each dispenser, with rows growing downwards: up from (1, 2) is (1, 1), right
    // from (1, 4) is (2, 4), down from (1, 6) is (1, 7), left from (1, 8) is (0, 8).
    const Vector2Int targets[] = {{1, 1}, {2, 4}, {1, 7}, {0, 8}};
    for (int i = 0; i < 4; ++i) {
        // The muffin, the box and the wall take the first three places, and the order of the
        // authored cells is kept, so the dispensers begin at index 3.
        const LevelCellDataDto& cell = level->Cells[static_cast<std::size_t>(3 + i)];
        ASSERT_TRUE(cell.SpawnerData.has_value());
        EXPECT_EQ(cell.SpawnerData->Target(), targets[i]) << i;
        EXPECT_FALSE(cell.ItemData.has_value());
        ASSERT_TRUE(cell.SpawnerData->Items.has_value());
        EXPECT_EQ(*cell.SpawnerData->Items,
                  (std::vector<ElementDataDto>{{BoardElementType::Item, ItemDataDto{ItemType::Cupcake, ItemColor::Green}},
                                               {BoardElementType::Item, ItemDataDto{ItemType::Cupcake, ItemColor::Yellow}}}));
    }
}

}  // namespace
}  // namespace parlor::tablesort
