/*
 * Checks the grid's cover links, tray, win and loss states, measurements and count rules. A tap
 * takes two calls, first adding the tile to the tray and then removing it from the board; undoing
 * or parking it first takes its shape out of the tray, then restores the tile or puts it in the
 * extra space. InvariantProblem recomputes from positions and layers which links should exist, and
 * both the hand-written cover cases and the random play compare the grid against it after changes.
 */
#include "Game/Minigames/TileSort/TileGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Game/Minigames/TileSort/TileTray.h"
#include "Game/Modules/Main/BootGameState.h"
#include "TileSortBoardFixture.h"
#include "Utilities/SeededRandom.h"
#include "engine/core/Console.h"

namespace parlor::tilesort {
namespace {

using namespace boardfixture;

// A tile spans two units each way, so (0, 0) and (1, 1) overlap while (0, 0) and (2, 0) merely
// touch. Layers are not looked at here; the caller compares them.
bool Overlap(const Tile& a, const Tile& b) {
    return std::abs(a.Position.x - b.Position.x) < 2 && std::abs(a.Position.y - b.Position.y) < 2;
}

std::set<int> Ids(const std::vector<Tile*>& tiles) {
    std::set<int> ids;
    for (const Tile* tile : tiles) ids.insert(tile->Id);
    return ids;
}

// The first broken invariant of the grid's links and cells, or "".
std::string InvariantProblem(const TileGrid& grid) {
    // Tiles in the extra space are kept out of this list, since they must have no links even where
    // their positions overlap others.
    std::vector<const Tile*> board;
    for (const Tile* tile : grid.AllTiles()) {
        if (!grid.IsInExtraSpace(*tile)) {
            board.push_back(tile);
            continue;
        }
        if (!tile->Children.empty() || !tile->Parents.empty()) return fmt::format("extra-space tile {} is related", tile->Id);
    }
    for (const Tile* a : board) {
        // A tile at (3, 5) must be found in all four cells it spans: (3, 5), (3, 6), (4, 5) and
        // (4, 6).
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy)
                if (!grid.HasTileAtPosition({a->Position.x + dx, a->Position.y + dy})) return fmt::format("tile {} is not listed in a cell", a->Id);
        // Each ordered pair is checked from both ends, so a link recorded on one side alone shows
        // up. Counting instead of searching also catches the same link stored twice.
        for (const Tile* b : board) {
            const auto children = std::ranges::count(a->Children, b);
            const auto parents = std::ranges::count(b->Parents, a);
            const bool covers = a != b && b->Layer < a->Layer && Overlap(*a, *b);
            if (children != (covers ? 1 : 0) || parents != (covers ? 1 : 0))
                return fmt::format("tile {} (layer {}) and tile {} (layer {}): {} children, {} parents links", a->Id, a->Layer, b->Id,
                                   b->Layer, children, parents);
        }
        // The pair loop above sees board tiles only. A link left behind to a tile that has gone to
        // the tray or the extra space would escape it, so the lists are walked once more.
        for (const Tile* linked : a->Children)
            if (std::ranges::find(board, linked) == board.end()) return fmt::format("tile {} covers {} off the board", a->Id, linked->Id);
        for (const Tile* linked : a->Parents)
            if (std::ranges::find(board, linked) == board.end()) return fmt::format("tile {} lies under {} off the board", a->Id, linked->Id);
    }
    return "";
}

TEST(TileGridTest, CoverRulesRelateEveryTileToWhatLiesAboveAndBelowIt) {
    struct Case {
        const char* name;
        std::vector<TileData> tiles;
        // Runs on the built grid before the checks; null when the case tests the board as built. A
        // failed ASSERT inside it leaves just this function, and the checks after it still run.
        std::function<void(TileGrid&)> change;
        std::vector<std::pair<int, int>> covers;  // (upper id, lower id)
        std::set<int> clickable;
    };
    const Case cases[] = {
        // Ids follow layer, then y, then x.
        {"a tile covers one two layers down through a gap",
         {Stone(1, 0, 0, 0), Stone(1, 1, 6, 6), Stone(1, 2, 1, 1)}, nullptr, {{2, 0}}, {1, 2}},
        {"tiles of one layer never cover each other", {Stone(1, 0, 0, 0), Stone(1, 0, 1, 1), Stone(1, 0, 1, 0)}, nullptr, {}, {0, 1, 2}},
        {"half a tile off covers both below",
         {Stone(1, 0, 0, 0), Stone(1, 0, 2, 0), Stone(1, 1, 1, 0)}, nullptr, {{2, 0}, {2, 1}}, {2}},
        {"a restored tile links to the tiles below and above",
         {Stone(1, 0, 0, 0), Stone(1, 1, 1, 1), Stone(1, 2, 2, 2)},
         [](TileGrid& grid) {
             // With the middle tile gone, the tiles at (0, 0) and (2, 2) do not overlap, so no
             // links may remain. Restoring it has to bring back both the link down and the link
             // up.
             Tile& middle = *grid.FindTile(1);
             grid.RemoveTile(middle);
             ASSERT_EQ(InvariantProblem(grid), "");
             grid.RestoreTile(middle);
         },
         {{1, 0}, {2, 1}}, {2}},
        {"an extra-space tile is related to nothing",
         {Stone(1, 0, 0, 0), Stone(1, 1, 1, 1), Stone(1, 2, 0, 0)},
         [](TileGrid& grid) {
             Tile& top = *grid.FindTile(2);
             bool matched = false;
             ASSERT_TRUE(grid.TryAddTileToTray(top, TileGrid::MatchCount, matched));
             grid.RemoveTile(top);
             // The tray is asked by shape, not by tile. The shape has to leave the tray before the
             // tile is parked, or it would be counted in both places.
             ASSERT_TRUE(grid.RemoveTileFromTray(top.Shape));
             grid.AddTileToExtraSpace(top);
         },
         {{1, 0}}, {1, 2}},
        {"swapped tiles are related anew once rebuilt",
         {Stone(1, 0, 0, 0), Stone(1, 0, 6, 6), Stone(1, 1, 1, 1)},
         [](TileGrid& grid) {
             // Ids travel with their tiles: after the swap tile 1 sits at (0, 0) under tile 2, and
             // tile 0 is free at (6, 6). The links are compared after the rebuild, which derives
             // them from the new positions.
             grid.SwapTilePositions(*grid.FindTile(0), *grid.FindTile(1));
             grid.RebuildRelationships();
         },
         {{2, 1}}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileGrid grid = Grid(c.tiles);
        if (c.change) c.change(grid);
        EXPECT_EQ(InvariantProblem(grid), "");
        // One list of (upper, lower) pairs yields both expectations: for the pair (2, 0), tile 2
        // must have 0 as a child and tile 0 must have 2 as a parent.
        for (const Tile* tile : grid.AllTiles()) {
            std::set<int> below;
            std::set<int> above;
            for (const auto& [upper, lower] : c.covers) {
                if (upper == tile->Id) below.insert(lower);
                if (lower == tile->Id) above.insert(upper);
            }
            EXPECT_EQ(Ids(tile->Children), below) << "tile " << tile->Id;
            EXPECT_EQ(Ids(tile->Parents), above) << "tile " << tile->Id;
        }
        std::set<int> clickable;
        for (const Tile* tile : grid.AllTiles())
            if (tile->IsClickable()) clickable.insert(tile->Id);
        EXPECT_EQ(clickable, c.clickable);
    }
}

TEST(TileGridTest, RandomTapsUndosExtraSpaceMovesAndShufflesKeepTheInvariants) {
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        SeededRandom random(seed);
        std::vector<TileData> tiles;
        // Forty-five tiles over five shapes make nine of each, so the grid accepts the counts
        // wherever the random layers and positions fall.
        for (int i = 0; i < 45; ++i) tiles.push_back(Stone(i / 3 % 5 + 1, random.Next(4), random.Next(13), random.Next(15)));
        TileGrid grid = Grid(tiles);
        ASSERT_EQ(InvariantProblem(grid), "");
        // The test's own model of the tray, in order of tapping, so the back is the latest tile
        // still waiting. Matched tiles leave it and are counted in matched instead.
        std::vector<Tile*> inTray;
        int matched = 0;
        const auto tap = [&](Tile& tile) {
            bool isMatched = false;
            // A full tray refuses the tile, which then has to stay on the board; neither the grid
            // nor the model changes.
            if (!grid.TryAddTileToTray(tile, TileGrid::MatchCount, isMatched)) return;
            grid.RemoveTile(tile);
            if (!isMatched) {
                inTray.push_back(&tile);
                return;
            }
            // The tapped tile completing a triple was not added to inTray, so two tiles are erased
            // here while matched grows by all three.
            std::erase_if(inTray, [&](const Tile* t) { return t->Shape == tile.Shape; });
            matched += TileGrid::MatchCount;
        };
        for (int step = 0; step < 150 && !grid.AllTiles().empty(); ++step) {
            const int action = random.Next(10);
            // Draws 0 to 4 tap, 5 and 6 undo, 7 and 8 park, and 9 swaps. With an empty tray there
            // is nothing to undo or park, so any draw becomes a tap.
            if (action < 5 || inTray.empty()) {
                std::vector<Tile*> tappable;
                for (Tile* tile : grid.AllTiles())
                    if (tile->IsClickable()) tappable.push_back(tile);
                // While tiles remain, one on the highest layer has nothing above it, so an empty
                // list would mean the links are wrong.
                ASSERT_FALSE(tappable.empty());
                tap(*tappable[static_cast<std::size_t>(random.Next(static_cast<int>(tappable.size())))]);
            } else if (action < 7) {
                Tile* undone = inTray.back();
                inTray.pop_back();
                ASSERT_TRUE(grid.RemoveTileFromTray(undone->Shape));
                grid.RestoreTile(*undone);
            } else if (action < 9) {
                Tile* parked = inTray.back();
                inTray.pop_back();
                ASSERT_TRUE(grid.RemoveTileFromTray(parked->Shape));
                grid.AddTileToExtraSpace(*parked);
            } else {
                std::vector<Tile*> board = grid.GetCollectibleTiles();
                const std::vector<Tile*> covered = grid.GetNonCollectibleTiles();
                // Tappable tiles come first and covered ones last, so front and back form a
                // tappable and a covered tile whenever something is covered.
                board.insert(board.end(), covered.begin(), covered.end());
                if (board.size() < 2) continue;
                grid.SwapTilePositions(*board.front(), *board.back());
                grid.RebuildRelationships();
            }
            ASSERT_EQ(InvariantProblem(grid), "") << "after step " << step;
            ASSERT_EQ(grid.GetTrayTilesCount(), static_cast<int>(inTray.size()));
            // No tile may be lost or doubled: those on the board or in the extra space, those in
            // the tray and those matched must add up to the 45 dealt.
            ASSERT_EQ(grid.AllTiles().size() + inTray.size() + static_cast<std::size_t>(matched), tiles.size());
        }
    }
}

TEST(TileGridTest, TheTrayMatchesThreeOfAShapeAndFillsAtSeven) {
    const auto tile = [](int icon) {
        Tile t;
        t.Shape = Icon(icon);
        return t;
    };
    struct Case {
        const char* name;
        std::vector<int> icons;
        std::vector<bool> accepted;
        bool lastMatched;
        int count;
        TileShapeCounts left;
    };
    // In the second case six tiles wait when the third icon 1 arrives, and 7 - 3 = 4 remain. In
    // the last case the eighth tile would also be a third icon 1, but the tray is already full
    // with seven, so it is refused before it can match.
    const Case cases[] = {
        {"A, B, A, C, A leaves B and C", {1, 2, 1, 3, 1}, {true, true, true, true, true}, true, 2, {{Icon(2), 1}, {Icon(3), 1}}},
        {"a seventh tile completing a triple leaves four",
         {1, 2, 3, 1, 4, 5, 1},
         std::vector<bool>(7, true),
         true,
         4,
         {{Icon(2), 1}, {Icon(3), 1}, {Icon(4), 1}, {Icon(5), 1}}},
        {"a seventh completing nothing fills the tray, an eighth is refused",
         {1, 2, 3, 1, 4, 5, 6, 1},
         {true, true, true, true, true, true, true, false},
         false,
         7,
         {{Icon(1), 2}, {Icon(2), 1}, {Icon(3), 1}, {Icon(4), 1}, {Icon(5), 1}, {Icon(6), 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileTray tray;
        // Declared outside the loop, so after it the flag holds the result of the last tile.
        bool matched = false;
        for (std::size_t i = 0; i < c.icons.size(); ++i) EXPECT_EQ(tray.TryAddTile(tile(c.icons[i]), 3, matched), c.accepted[i]) << i;
        EXPECT_EQ(matched, c.lastMatched);
        EXPECT_EQ(tray.GetTilesCount(), c.count);
        EXPECT_EQ(tray.GetShapeCounts(), c.left);
    }

    TileTray tray;
    bool matched = false;
    // Seven different shapes, so nothing matches and the count rises by one each time. Almost full
    // means five or six; at seven the tray is full and no longer almost full.
    for (int count = 1; count <= 7; ++count) {
        tray.TryAddTile(tile(count), 3, matched);
        EXPECT_EQ(tray.IsAlmostFull(), count == 5 || count == 6) << count;
        EXPECT_EQ(tray.IsFull(), count == 7) << count;
    }
    // Removing a shape the tray does not hold returns false and takes nothing, so the count drops
    // from 7 to 6 by the next removal alone.
    EXPECT_FALSE(tray.TryRemoveTile(Icon(9)));
    EXPECT_TRUE(tray.TryRemoveTile(Icon(3)));
    EXPECT_EQ(tray.GetTilesCount(), 6);
    EXPECT_EQ(tray.CountOf(Icon(3)), 0);
}

TEST(TileGridTest, TheLevelIsSolvedWhenNoStoneIsLeftAndFailedWhenTheTrayIsFull) {
    TileGrid grid = Grid({Stone(1, 0, 0, 0), Stone(1, 0, 2, 0), Stone(1, 0, 4, 0), Stone(2, 0, 6, 0), Stone(2, 0, 8, 0), Stone(2, 0, 10, 0),
                          Blocker(3, 0, 0, 4), Blocker(3, 0, 2, 4), Blocker(3, 0, 4, 4)});
    const auto tap = [&](int id) {
        bool matched = false;
        Tile& tile = *grid.FindTile(id);
        ASSERT_TRUE(grid.TryAddTileToTray(tile, TileGrid::MatchCount, matched));
        grid.RemoveTile(tile);
    };
    // Ids: the Icon01 stones 0-2, the Icon02 stones 3-5, the blockers 6-8.
    Tile& parked = *grid.FindTile(3);
    // Stones 0 to 2 match and leave the tray; blocker 6 and stone 3 stay in it. The reference to
    // stone 3 is taken beforehand because FindTile gives null once the tile has left the board.
    for (const int id : {0, 1, 2, 6, 3}) tap(id);
    ASSERT_EQ(grid.FindTile(3), nullptr) << "in the tray";
    ASSERT_TRUE(grid.RemoveTileFromTray(parked.Shape));
    grid.AddTileToExtraSpace(parked);
    EXPECT_FALSE(grid.IsLevelSolved()) << "Stones are still on the board";
    tap(4);
    tap(5);
    EXPECT_FALSE(grid.IsLevelSolved()) << "a Stone waits in the extra space";
    // The parked stone joins 4 and 5 and completes the triple, leaving blocker 6 in the tray and
    // two blockers on the board.
    tap(3);
    EXPECT_TRUE(grid.IsLevelSolved()) << "Blockers and the tray aside";
    EXPECT_EQ(grid.GetTrayTilesCount(), 1);
    EXPECT_FALSE(grid.CanPlay());

    TileGrid full = Grid(Triples({1, 2, 3, 4, 5, 6, 7}));
    bool matched = false;
    // Ids 0, 3, 6 up to 18 pick one tile of each shape, so seven different tiles fill the tray
    // without a match.
    for (int icon = 0; icon < 7; ++icon) {
        Tile& tile = *full.FindTile(icon * 3);
        ASSERT_TRUE(full.TryAddTileToTray(tile, TileGrid::MatchCount, matched));
        full.RemoveTile(tile);
    }
    EXPECT_TRUE(full.IsLevelFailed());
    EXPECT_FALSE(full.CanPlay());
}

TEST(TileGridTest, MeasuresTheBoardAndRefusesCountsThatAreNotInTriples) {
    struct Case {
        const char* name;
        std::vector<TileData> tiles;
        // Tiles sharing one position on the row with the largest y, not counting the first: three
        // in one spot give 2.
        int stackedOnLastRow;
    };
    const Case cases[] = {
        {"three tiles at one bottom position", {Stone(1, 0, 4, 8, true), Stone(1, 1, 4, 8, true), Stone(1, 2, 4, 8, true)}, 2},
        {"a pile above the bottom row does not count",
         {Stone(1, 0, 4, 2, true), Stone(1, 1, 4, 2, true), Stone(1, 0, 0, 8)}, 0},
        {"no shared positions", {Stone(1, 0, 0, 8), Stone(1, 0, 2, 8), Stone(1, 1, 1, 8)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TileGrid grid = Grid(c.tiles);
        EXPECT_EQ(grid.MaxStackedLayerOnLastRow(), c.stackedOnLastRow);
    }
    const TileGrid grid = Grid({Stone(1, 0, 3, 2), Stone(1, 1, 5, 9), Stone(1, 2, 1, 4)});
    // The corners are taken per axis and need not be a tile's position: x = 1 comes from the tile
    // at (1, 4), y = 2 from the one at (3, 2).
    EXPECT_EQ(grid.SizeMin(), (Vector2Int{1, 2}));
    EXPECT_EQ(grid.SizeMax(), (Vector2Int{5, 9}));
    EXPECT_EQ(grid.GetHighestTileLayer(), 2);

    // Ten tiles break both rules, as Icon04 comes once; the message expected is the one about the
    // total, so that check has to come first. The second board has 4 + 5 = 9 tiles, which passes
    // the total and reaches the check per shape.
    std::vector<TileData> ten = Triples({1, 2, 3});
    ten.push_back(Stone(4, 1, 1, 1));
    std::vector<TileData> sevens(4, Stone(7, 0, 0, 0));
    for (int i = 0; i < 5; ++i) sevens.push_back(Stone(2, 1, 2 * i, 4));
    const std::pair<std::vector<TileData>, std::string> refused[] = {
        {ten, "Total number of tiles (10) is not divisible by 3."},
        {sevens, "Tile shape Icon07 has 4 tiles which is not divisible by 3."},
    };
    for (const auto& [tiles, message] : refused) {
        SCOPED_TRACE(message);
        try {
            (void)Grid(tiles);
            ADD_FAILURE() << "built";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
        // The level editor shows such a level anyway and only logs why it is wrong.
        engine::ConsoleCapture log;
        BootGameState::IsUsingLevelEditor = true;
        EXPECT_NO_THROW((void)Grid(tiles));
        // The flag is static and shared by the whole test program, so it is put back for later
        // tests. The check before it is an EXPECT, which does not return early on failure.
        BootGameState::IsUsingLevelEditor = false;
        EXPECT_TRUE(log.Contains(message));
    }
}

}  // namespace
}  // namespace parlor::tilesort
