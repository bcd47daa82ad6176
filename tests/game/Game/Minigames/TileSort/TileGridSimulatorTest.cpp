/*
 * Plays whole simulated games on small boards and checks the outcome, the path of tapped tiles and
 * which fills are accepted. A game is played on the grid passed in, so the tests read the solved
 * or failed state from that grid afterwards, and copy it first when they need the same start
 * twice. One pile is built so that no strategy can win it.
 */
#include "Game/Minigames/TileSort/TileGridSimulator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Minigames/TileSort/StrategyFactory.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "TileSortBoardFixture.h"

namespace parlor::tilesort {
namespace {

using namespace boardfixture;

// One pile whose top seven tiles are seven shapes: every game fills the tray with strangers.
std::vector<TileData> HopelessPile() {
    std::vector<TileData> tiles;
    // Layer 20 gets 7 - 0 = 7, layer 19 gets 6, down to 1 on layer 14, and layer 13 starts at 7
    // again. The 21 layers hold each shape three times, so the count is in triples, yet the first
    // third tile of a shape lies 15 deep, beyond a tray of seven.
    for (int layer = 0; layer < 21; ++layer) tiles.push_back(Stone(7 - (20 - layer) % 7, layer, 4, 4, true));
    return tiles;
}

std::vector<int> PathIds(const std::vector<const Tile*>& path) {
    std::vector<int> ids;
    for (const Tile* tile : path) ids.push_back(tile->Id);
    return ids;
}

TEST(TileGridSimulatorTest, EveryStrategyClearsOneTripleAndNoneClearsAHopelessPile) {
    for (const SimulationStrategy strategy : TileGridSimulator::AllStrategies) {
        SCOPED_TRACE(static_cast<int>(strategy));
        TileGrid grid = Grid(Triples({4}));
        std::vector<const Tile*> path;
        EXPECT_TRUE(TileGridSimulator::SimulateGame(grid, strategy, path, 1));
        EXPECT_EQ(path.size(), 3u);
        EXPECT_TRUE(grid.IsLevelSolved());

        TileGrid pile = Grid(HopelessPile());
        EXPECT_FALSE(TileGridSimulator::SimulateGame(pile, strategy, path, 1));
        EXPECT_EQ(path.size(), 8u) << "seven fill the tray, the eighth is refused";
        EXPECT_TRUE(pile.IsLevelFailed());
    }
}

TEST(TileGridSimulatorTest, ChecksAFillOnTheGridItselfAndNotAtAllForNoTries) {
    TileGrid grid = Grid(Triples({1, 2}));
    bool matched = false;
    Tile& first = *grid.FindTile(0);
    ASSERT_TRUE(grid.TryAddTileToTray(first, TileGrid::MatchCount, matched));
    grid.RemoveTile(first);

    // Zero tries must leave the grid as it was: six tiles less the one moved to the tray.
    EXPECT_FALSE(TileGridSimulator::CheckIfGridIsSolvable(grid, Triples({5, 6, 7}), 0));
    EXPECT_EQ(grid.AllTiles().size(), 5u) << "untouched";
    EXPECT_EQ(grid.GetTrayTilesCount(), 1);

    EXPECT_TRUE(TileGridSimulator::CheckIfGridIsSolvable(grid, Triples({5, 6, 7}), 4));
    EXPECT_FALSE(TileGridSimulator::CheckIfGridIsSolvable(grid, HopelessPile(), 4));
    EXPECT_TRUE(grid.IsLevelFailed()) << "the last try's board, played to its loss";
    EXPECT_EQ(grid.GetTrayTilesCount(), 7);
}

TEST(TileGridSimulatorTest, OneSeedGivesOnePathForEveryStrategy) {
    std::vector<TileData> tiles;
    // Tile 20 is icon 20 / 3 % 6 + 1 = 1 on layer 2 at (4, 10). Six shapes share 36 tiles, six
    // each, which keeps the counts in triples.
    for (int i = 0; i < 36; ++i) tiles.push_back(Stone(i / 3 % 6 + 1, i % 3, (i * 5) % 12, (i * 7) % 13));
    const TileGrid start = Grid(tiles);
    for (const SimulationStrategy strategy : TileGridSimulator::AllStrategies) {
        SCOPED_TRACE(static_cast<int>(strategy));
        TileGrid a = start;
        TileGrid b = start;
        std::vector<const Tile*> first;
        std::vector<const Tile*> second;
        TileGridSimulator::SimulateGame(a, strategy, first, 77);
        TileGridSimulator::SimulateGame(b, strategy, second, 77);
        EXPECT_FALSE(first.empty());
        // The paths come from two separate copies of the grid, so ids are compared, not addresses.
        EXPECT_EQ(PathIds(first), PathIds(second));
    }
}

TEST(TileGridSimulatorTest, OnlyTheFourStrategiesExist) {
    try {
        StrategyFactory::GetStrategy(static_cast<SimulationStrategy>(4));
        ADD_FAILURE() << "a strategy";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Unsupported simulation strategy: 4");
    }
    SeededRandom random(1);
    TileGrid grid = Grid(Triples({1}));
    for (const SimulationStrategy strategy : TileGridSimulator::AllStrategies)
        EXPECT_EQ(TileGridSimulator::PickTileWithStrategy(grid, {}, strategy, random), nullptr);
}

TEST(TileGridSimulatorTest, TheGridKeepsAFillOnlyOnceASimulatedGameClearsIt) {
    std::vector<TileData> tiles(9, Stone(0, 0, 0, 0));
    // Seven tiles to a row, two apart, so none overlap: tile 7 lands at x = 14 % 14 = 0, y = 2 *
    // (14 / 14) = 2.
    for (int i = 0; i < 9; ++i) tiles[static_cast<std::size_t>(i)].Position = {2 * i % 14, 2 * (2 * i / 14)};
    const TileGrid grid(Level(tiles), TileShapeRemapper::Disabled(), true, Seeded(3), true);
    EXPECT_EQ(grid.AllTiles().size(), 9u);
    for (const Tile* tile : grid.AllTiles()) EXPECT_NE(tile->Shape, TileShape::Random);

    // Two shapes can leave at most two unmatched tiles each, four in a tray of seven, so no order
    // of taps loses.
    TileGrid simulated = Grid(Triples({2, 3}));
    EXPECT_FLOAT_EQ(simulated.SimulateGridPlay(), 1.0f) << "two open triples clear every time";
}

}  // namespace
}  // namespace parlor::tilesort
