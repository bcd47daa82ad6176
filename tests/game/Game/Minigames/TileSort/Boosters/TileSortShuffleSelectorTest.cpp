#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../TileSortBoardFixture.h"
#include "Game/Minigames/TileSort/Boosters/TileSortShuffleManager.h"
#include "Game/Minigames/TileSort/Boosters/TileSortShuffleSelector.h"

namespace parlor::tilesort {
namespace {

using namespace boardfixture;

// Six tiles on layer 1 each fully covering one on layer 0, in a row; icons left to right.
std::vector<TileData> Covered(const std::vector<int>& top, const std::vector<int>& bottom) {
    std::vector<TileData> tiles;
    for (std::size_t i = 0; i < bottom.size(); ++i) tiles.push_back(Stone(bottom[i], 0, 2 * static_cast<int>(i), 0));
    for (std::size_t i = 0; i < top.size(); ++i) tiles.push_back(Stone(top[i], 1, 2 * static_cast<int>(i), 0));
    return tiles;
}

// Each pair as (column of the tappable tile, column of the covered tile it trades with).
std::vector<std::pair<int, int>> Columns(const std::vector<TileSortShuffleSelector::SwapPair>& pairs) {
    std::vector<std::pair<int, int>> columns;
    for (const auto& pair : pairs) columns.push_back({pair.CollectibleTile->Position.x, pair.ReplacementTile->Position.x});
    return columns;
}

struct Board {
    const char* name;
    std::vector<int> top;
    std::vector<int> bottom;
    std::vector<std::pair<int, int>> expected;
};

const Board Boards[] = {
    // Shapes not on top come up first, the last listed tile of each; once they are used the
    // candidates refill from the pool.
    {"new shapes below", {1, 1, 1, 3, 3, 3}, {2, 2, 2, 4, 4, 4}, {{0, 4}, {2, 10}, {4, 2}, {6, 8}, {8, 0}, {10, 6}}},
    // Every covered shape is already on top: the candidates start from the pool's shapes, a
    // tile's own shape only when it is the one candidate left.
    {"all covered shapes on top", {1, 1, 1, 2, 2, 2}, {2, 2, 2, 1, 1, 1}, {{0, 4}, {2, 10}, {4, 2}, {6, 8}, {8, 6}, {10, 0}}},
};

TEST(TileSortShuffleSelectorTest, OneBoardAlwaysGivesTheSamePairsAndEachTappableTileOneCoveredPartner) {
    for (const Board& board : Boards) {
        TileGrid grid = Grid(Covered(board.top, board.bottom));
        const auto pairs = TileSortShuffleSelector::SelectReplacements(grid.GetCollectibleTiles(), grid.GetNonCollectibleTiles());
        EXPECT_EQ(Columns(pairs), board.expected) << board.name;
        for (const auto& pair : pairs) {
            EXPECT_TRUE(pair.CollectibleTile->IsClickable()) << board.name;
            EXPECT_FALSE(pair.ReplacementTile->IsClickable()) << board.name;
        }
        // A copy of the board, and the same board asked again.
        const TileGrid copy = grid;
        EXPECT_EQ(Columns(TileSortShuffleSelector::SelectReplacements(copy.GetCollectibleTiles(), copy.GetNonCollectibleTiles())),
                  board.expected)
            << board.name;
        EXPECT_EQ(Columns(TileSortShuffleSelector::SelectReplacements(grid.GetCollectibleTiles(), grid.GetNonCollectibleTiles())),
                  board.expected)
            << board.name;
    }
}

TEST(TileSortShuffleSelectorTest, EitherListEmptyGivesNoPairAndABoardWithNothingCoveredCannotBeShuffled) {
    TileGrid flat = Grid(Triples({1, 2}));
    EXPECT_TRUE(TileSortShuffleSelector::SelectReplacements(flat.GetCollectibleTiles(), {}).empty());
    EXPECT_TRUE(TileSortShuffleSelector::SelectReplacements({}, flat.GetCollectibleTiles()).empty());
    TileSortShuffleManager shuffle;
    EXPECT_FALSE(shuffle.CanApply()) << "no board yet";
    shuffle.Prepare(flat);
    EXPECT_FALSE(shuffle.CanApply()) << "no covered tile";
    TileGrid stacked = Grid(Covered({1, 1, 1, 3, 3, 3}, {2, 2, 2, 4, 4, 4}));
    shuffle.Prepare(stacked);
    EXPECT_TRUE(shuffle.CanApply());
}

}  // namespace
}  // namespace parlor::tilesort
