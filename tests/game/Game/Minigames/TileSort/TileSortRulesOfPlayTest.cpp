/*
 * Checks the rules of tile sort that need no booted game: the order of tray slots, the camera fit,
 * config lookups, analytics values and drawing order. Tests of the tray and the config build the
 * object directly, while those that need a board get it from the board fixture. Expected values
 * are mostly written out by hand, so a change to a rule shows up here as a changed number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Minigames/TileSort/Managers/TileSortLayout.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortLevelDataAnalytics.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Minigames/TileSort/Views/TileSortConfig.h"
#include "Game/Minigames/TileSort/Views/TileSortTraySlots.h"
#include "TileSortBoardFixture.h"

namespace parlor::tilesort {
namespace {

using namespace boardfixture;
using State = TrayCellState;

// Lists the ids in the order the slots are stored, which makes the whole row comparable in one
// step.
std::vector<int> Keys(const TileSortTraySlots& slots) {
    std::vector<int> keys;
    for (const auto& slot : slots.Slots()) keys.push_back(slot.Id);
    return keys;
}

TEST(TileSortTraySlotsTest, TilesGoNextToTheirShapeUnlessItIsAlreadyMatched) {
    TileSortTraySlots slots;
    EXPECT_EQ(slots.Insert(1, Icon(1)), 0) << "the first tile goes to slot 0";
    EXPECT_EQ(slots.Insert(2, Icon(2)), 1);
    EXPECT_EQ(slots.Insert(3, Icon(3)), 2);
    EXPECT_EQ(slots.Insert(4, Icon(3)), 3);
    EXPECT_EQ(slots.Insert(5, Icon(4)), 4);
    EXPECT_EQ(slots.Insert(6, Icon(5)), 5);
    // The shape stands at 2 and 3: the tile goes to 4, the cells from 4 on are pushed right.
    EXPECT_EQ(slots.Insert(7, Icon(3)), 4);
    EXPECT_EQ(Keys(slots), (std::vector<int>{1, 2, 3, 4, 7, 5, 6}));
    // Tile 5 stood at slot 4 and was pushed to 5 when tile 7 took its place, a shift of one.
    const auto shift5 = slots.ShiftRight(5);
    ASSERT_TRUE(shift5.has_value());
    EXPECT_EQ(shift5->To, 5);
    EXPECT_EQ(shift5->Count, 1);
    EXPECT_FALSE(slots.ShiftRight(1).has_value()) << "a cell whose place did not move stays";
    EXPECT_EQ(slots.ShiftRight(6)->To, 6);

    // Naming one tile of the three marks the whole set, here 3, 4 and 7.
    slots.MarkMatch(4);
    for (int key : {3, 4, 7}) EXPECT_EQ(slots.Find(key)->State, State::ReadyToMerge);
    EXPECT_EQ(slots.Find(2)->State, State::MovingToTray);
    // A matched shape takes no more tiles beside it.
    EXPECT_EQ(slots.GetIndexForShape(Icon(3)), 7);
    // The pending set is 3, 4 and 7. It counts as another merge for the tiles 1, 2 and 5, but not
    // when its own three ids are passed.
    EXPECT_TRUE(slots.HasPendingMergeOtherThan(1, 2, 5));
    EXPECT_FALSE(slots.HasPendingMergeOtherThan(3, 4, 7));
}

TEST(TileSortTraySlotsTest, TheRowClosesUpWithoutMovingMergingCells) {
    TileSortTraySlots slots;
    for (int key = 1; key <= 5; ++key) slots.Insert(key, Icon(key));
    // Key 2 is merging, 4 and 5 rest in the tray, and 3 keeps the state a new tile starts with,
    // MovingToTray.
    slots.SetState(2, State::Merging);
    slots.SetState(4, State::InTray);
    slots.SetState(5, State::InTray);
    // Frees slot 0, which leaves the gap that Compact has to close.
    ASSERT_TRUE(slots.Remove(1));
    const auto slides = slots.Compact();
    // Key 2 merges where it stands; 3, 4 and 5 move one slot left each.
    ASSERT_EQ(slides.size(), 3u);
    EXPECT_EQ(slides[0].Id, 3);
    EXPECT_EQ(slides[0].To, 1);
    EXPECT_EQ(slides[0].Count, 1);
    // Key 3 has moved to slot 1 as well: a merging cell keeps its index but no longer holds the
    // place against others.
    EXPECT_EQ(slots.Find(2)->Index, 1);
    EXPECT_TRUE(slots.Compact().empty()) << "a second compaction has nothing to move";

    // Tiles are taken from the right end, so a request for one gives 5. A request for five gives
    // just 4 and 5, since 2 is merging and 3 is still on its way.
    EXPECT_EQ(slots.TilesToMoveToBoard(1), (std::vector<int>{5}));
    EXPECT_EQ(slots.TilesToMoveToBoard(5), (std::vector<int>{4, 5})) << "resting cells only, left to right";
    // A tile still moving to the tray can be found here, although it is left out of the tiles to
    // move to the board.
    EXPECT_EQ(slots.LastOfShape(Icon(3)), 3);
    EXPECT_FALSE(slots.LastOfShape(Icon(2)).has_value()) << "a merging tile cannot be taken back";
    // The merging tile still counts, so shapes 2 to 5 make four.
    EXPECT_EQ(slots.CountUniqueShapes(), 4);
}

TEST(TileSortLayoutTest, TheCameraFitsTheBoardTheTrayAndThePilesInsideTheHudMargins) {
    struct Case {
        const char* name;
        float tilesHeight;
        int piles;
        float top, bottom;
        float expected;
    };
    // The height needed is divided by the share of the screen the margins leave free: margins of
    // 0.1 and 0.15 leave 0.75, so 7.7 becomes about 10.27. Piles of two extra tiles add 0.4, and a
    // board 6 higher adds 6.
    const std::vector<Case> cases = {
        {"one row, no HUD", 0, 0, 0, 0, 7.7f},
        {"one row under a HUD", 0, 0, 0.1f, 0.15f, 7.7f / 0.75f},
        {"a bottom row with piles of three", 0, 2, 0, 0, 8.1f},
        {"a taller board", 6, 0, 0.2f, 0.2f, 13.7f / 0.6f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TileSortLayout::FitHeight(c.tilesHeight, c.piles, c.top, c.bottom), c.expected, 1e-4) << c.name;
    EXPECT_NEAR(TileSortLayout::StackLift(2), 0.2f, 1e-6) << "the board rises by half the piles' drop";
    EXPECT_EQ(TileSortLayout::FitWidth(10), 12);
}

TEST(TileSortConfigTest, BackgroundsCycleEveryFourteenLevelsAndAConfigWithoutThemIsRefused) {
    TileSortConfig config;
    config._backgrounds = {{"a", {}}, {"b", {}}};
    struct Case {
        int level;
        const char* sprite;
    };
    // The level is divided by 14 and the result wraps over the two backgrounds: 13 gives 0 and
    // "a", 27 gives 1 and "b", 28 gives 2 and so "a" again.
    for (const Case& c : {Case{0, "a"}, Case{13, "a"}, Case{14, "b"}, Case{27, "b"}, Case{28, "a"}})
        EXPECT_EQ(config.GetBackground(c.level)->sprite, c.sprite) << c.level;

    config._backgroundLevelCycle = 0;
    EXPECT_EQ(config.Refusal(), "the background cycle is 0, below 1");
    EXPECT_EQ(config.GetBackground(5), nullptr) << "never divided by 0";
    // Restores a valid cycle, so the next refusal can come only from the empty list.
    config._backgroundLevelCycle = 14;
    config._backgrounds.clear();
    EXPECT_EQ(config.Refusal(), "the config lists no background");
    EXPECT_EQ(config.GetBackground(0), nullptr);
    EXPECT_FALSE(TileSortConfig::Default()->Refusal().has_value());
}

TEST(TileSortConfigTest, LookupsTakeTheFirstEntryThatHasTheIcon) {
    TileSortConfig config;
    const auto look = [](int icon, const char* stone) {
        TileConfig c;
        c.shape = Icon(icon);
        c.sprites.stone = stone;
        return c;
    };
    // An entry without a list of looks is passed over in the search, even though its type matches.
    config.items.push_back({TileType::Stone, "first", std::nullopt});
    config.items.push_back({TileType::Stone, "second", std::vector<TileConfig>{look(2, "s2")}});
    config.items.push_back({TileType::Stone, "third", std::vector<TileConfig>{look(2, "s3"), look(1, "s1")}});
    std::string key;
    StoneSprites sprites;
    ASSERT_TRUE(config.TryGetItemView(TileType::Stone, Icon(2), key, sprites));
    EXPECT_EQ(key, "second");
    EXPECT_EQ(sprites.stone, "s2");
    // The second entry has no icon 1, so the search goes on to the third.
    ASSERT_TRUE(config.TryGetItemView(TileType::Stone, Icon(1), key, sprites));
    EXPECT_EQ(key, "third");
    EXPECT_FALSE(config.TryGetItemView(TileType::Blocker, Icon(1), key, sprites));
    // A failed lookup clears the key, which still held "third" from the call before.
    EXPECT_TRUE(key.empty());
    EXPECT_EQ(config.GetAvailableStoneShapes(), (std::vector<TileShape>{Icon(2), Icon(2), Icon(1)})) << "duplicates kept";
}

TEST(TileSortLevelDataAnalyticsTest, TheLevelStartCountsTilesIconsInOrderOfAppearanceAndLayers) {
    // Icon 2 comes first in the list and appears again on layer 2, so the expected text starts
    // with Icon02 and counts it three times. Layers 0, 1 and 2 are all in use.
    const TileGrid grid = Grid({Stone(2, 0, 0, 0), Stone(2, 0, 2, 0), Stone(1, 0, 4, 0), Stone(1, 0, 6, 0), Stone(1, 1, 1, 0),
                                Stone(2, 2, 1, 0)});
    TileSortLevelDataAnalytics analytics(grid);
    const auto start = analytics.AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Start);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(std::get<std::int64_t>(start->at("tileSortTotalTiles")), 6);
    EXPECT_EQ(std::get<std::string>(start->at("tileSortUniqueSets")), "Icon02:3,Icon01:3");
    EXPECT_EQ(std::get<std::int64_t>(start->at("tileSortLayers")), 3);
    EXPECT_FALSE(start->contains("obstaclesPresent"));
    for (auto status : {IAnalyticsService::LevelStatus::Win, IAnalyticsService::LevelStatus::Lose}) {
        const auto end = analytics.AdditionalParamsForAnalytics(status);
        // Either no value or an empty map will do: the end of a level adds no parameters.
        EXPECT_TRUE(!end || end->empty());
    }
}

TEST(TileSortGameManagerTest, TheVariantReportNamesTheLevelsIconsInAscendingOrder) {
    // The pairs are given out of order and sorted by the icon on the left; the icon on the right
    // does not affect the order. Numbers are padded to two digits.
    EXPECT_EQ(TileSortGameManager::VariantMapPairs({{Icon(12), Icon(3)}, {Icon(2), Icon(40)}, {Icon(7), Icon(12)}}),
              "Icon02>Icon40,Icon07>Icon12,Icon12>Icon03");
    EXPECT_EQ(TileSortGameManager::VariantMapPairs({}), "");
}

TEST(TileSortGameManagerTest, TappableTilesAreDrawnInTheTopLayersBandCoveredOnesInTheirOwn) {
    const TileGrid grid = Grid({Stone(1, 0, 0, 4), Stone(1, 1, 1, 4), Stone(1, 0, 6, 2), Stone(2, 0, 8, 0), Stone(2, 0, 10, 0),
                                Stone(2, 0, 12, 0)});
    // The highest layer is 1, so the top band is 2. The tappable tile at y = 4 gets 2004, and the
    // covered one beneath it gets 4.
    const int top = grid.GetHighestTileLayer() + 1;
    for (const Tile* tile : grid.AllTiles()) {
        const int band = tile->IsClickable() ? top : tile->Layer;
        EXPECT_EQ(TileSortElementsView::SortingOrderFor(*tile, top), tile->Position.y + 1000 * band) << tile->Id;
    }
    // Names the covered tile by its cell, so the test fails if the board no longer has one and the
    // loop above checked only tappable tiles.
    const Tile* covered = nullptr;
    for (const Tile* tile : grid.AllTiles())
        if (tile->Position == Vector2Int{0, 4}) covered = tile;
    ASSERT_NE(covered, nullptr);
    ASSERT_FALSE(covered->IsClickable());
    EXPECT_EQ(TileSortElementsView::SortingOrderFor(*covered, top), 4);
}

}  // namespace
}  // namespace parlor::tilesort
