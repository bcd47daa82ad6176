/*
 * Checks how Random tiles are turned into icons and how a level's shapes are swapped for others
 * from a pool. The randomizer first completes the shapes already on the level and then hands out
 * whole triples, with its order drawn from a seed; the remapper renames shapes without changing
 * the grouping. Fixed seeds make the results repeatable. The last test joins both through
 * TileGrid, where a level with Random tiles is filled and one without them is remapped.
 */
#include "Game/Minigames/TileSort/TileRandomizer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Minigames/TileSort/TileShapeRemapper.h"
#include "TileSortBoardFixture.h"
#include "engine/core/Console.h"

namespace parlor::tilesort {
namespace {

using namespace boardfixture;

const Guid LevelId = Guid::Parse("7e57c0de-0000-4000-8000-000000000002");

std::vector<TileData> Tiles(const std::vector<int>& icons) {
    std::vector<TileData> tiles;
    // Seven tiles to a row, two apart, so they do not overlap: index 8 goes to (2, 2).
    for (std::size_t i = 0; i < icons.size(); ++i) tiles.push_back(Stone(icons[i], 0, static_cast<int>(i % 7) * 2, static_cast<int>(i / 7) * 2));
    return tiles;
}

// A shape that does not occur has no entry, so comparing whole maps also proves that no unexpected
// shape, Random included, is left.
std::map<TileShape, int> Counts(const std::vector<TileData>& tiles) {
    std::map<TileShape, int> counts;
    for (const TileData& tile : tiles) ++counts[tile.Shape];
    return counts;
}

TEST(TileRandomizerTest, CompletesTheLevelsShapesThenSpreadsWholeTriplesOverTheAllowedOnes) {
    struct Case {
        const char* name;
        std::vector<int> icons;  // 0: Random
        std::vector<TileShape> allowed;
        std::map<TileShape, int> expected;
    };
    // In the first case five Random tiles are open: two complete Icon07 and the other three form
    // one triple for the first icon. In the second, 12 / 3 = 4 triples give two to each of two
    // icons. In the third, three triples go over three list entries, and Icon03 holds two of them.
    const Case cases[] = {
        {"Icon07 needs two, the last triple goes to the first icon",
         {5, 5, 5, 7, 0, 0, 0, 0, 0},
         {},
         {{Icon(5), 3}, {Icon(7), 3}, {Icon(1), 3}}},
        {"two allowed icons share twelve", std::vector<int>(12, 0), {Icon(10), Icon(11)}, {{Icon(10), 6}, {Icon(11), 6}}},
        {"a listed icon twice takes twice", std::vector<int>(9, 0), {Icon(3), Icon(4), Icon(3)}, {{Icon(3), 6}, {Icon(4), 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileRandomizer randomizer(std::make_shared<ConstantSeedGenerator>(11));
        const std::vector<TileData> tiles = Tiles(c.icons);
        const std::vector<TileData> filled = randomizer.ReplaceRandomTiles(tiles, c.allowed, LevelId);
        EXPECT_EQ(Counts(filled), c.expected);
        ASSERT_EQ(filled.size(), tiles.size());
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_EQ(filled[i].Position, tiles[i].Position);
            // Tiles that already have a shape must come back unchanged at the same index; just the
            // Random ones may differ.
            if (tiles[i].Shape != TileShape::Random) {
                EXPECT_EQ(filled[i].Shape, tiles[i].Shape);
            }
        }
        EXPECT_EQ(randomizer.LastGeneratedSeed(), 11);
    }

    // Without a "random_shapes" list every icon may come: 48 triples give each icon once.
    TileRandomizer randomizer(std::make_shared<ConstantSeedGenerator>(3));
    const auto all = Counts(randomizer.ReplaceRandomTiles(Tiles(std::vector<int>(3 * TileIconCount, 0)), {}, LevelId));
    EXPECT_EQ(all.size(), static_cast<std::size_t>(TileIconCount));
    for (const auto& [shape, count] : all) EXPECT_EQ(count, 3) << TileShapeName(shape);
}

TEST(TileRandomizerTest, RefusesRandomTilesThatCannotCompleteTheLevelOrLeaveNoWholeTriples) {
    struct Case {
        std::vector<int> icons;
        std::string message;
    };
    // Four Random tiles with nothing to complete leave 4 % 3 = 1 over. A single Icon03 needs two
    // more tiles, but one Random tile is all there is.
    const Case cases[] = {
        {{0, 0, 0, 0}, "After completing existing shapes, remaining random tiles (4) must be divisible by 3 for match-3 gameplay"},
        {{3, 0}, "Insufficient random tiles (1) to complete existing shapes (need 2)"},
    };
    for (const Case& c : cases) {
        TileRandomizer randomizer(std::make_shared<ConstantSeedGenerator>(1));
        try {
            randomizer.ReplaceRandomTiles(Tiles(c.icons), {}, LevelId);
            ADD_FAILURE() << "filled";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_FALSE(randomizer.LastGeneratedSeed().has_value()) << "refused before the seed is drawn";
    }
    EXPECT_THROW(TileRandomizer(nullptr), std::invalid_argument);
    TileRandomizer randomizer(std::make_shared<ConstantSeedGenerator>(1));
    // With no Random tile the list must come back equal to the input.
    const std::vector<TileData> none = Tiles({1, 1, 1});
    EXPECT_EQ(randomizer.ReplaceRandomTiles(none, {}, LevelId), none);
    EXPECT_FALSE(randomizer.LastGeneratedSeed().has_value()) << "nothing to fill, no seed drawn";
}

TEST(TileRandomizerTest, OneSeedAlwaysGivesTheSameFill) {
    const std::vector<TileData> tiles = Tiles(std::vector<int>(12, 0));
    const std::vector<TileShape> allowed{Icon(1), Icon(2), Icon(3), Icon(4)};
    // Each call builds a new randomizer and generator, so no state carries over from an earlier
    // fill and the seed alone decides the result. Adding 1 to the enum value gives back the icon
    // number that Icon() takes.
    const auto fill = [&](int seed) {
        TileRandomizer randomizer(std::make_shared<ConstantSeedGenerator>(seed));
        std::vector<int> icons;
        for (const TileData& tile : randomizer.ReplaceRandomTiles(tiles, allowed, LevelId)) icons.push_back(static_cast<int>(tile.Shape) + 1);
        return icons;
    };
    // The fill the shipped levels were made with: the seeded generator and the weighting draw it.
    EXPECT_EQ(fill(42), (std::vector<int>{3, 1, 1, 3, 1, 2, 4, 3, 2, 4, 2, 4}));
    EXPECT_EQ(fill(42), fill(42));
    EXPECT_NE(fill(42), fill(43));
}

TEST(TileShapeRemapperTest, MapsTheLevelsShapesOntoDistinctPoolIconsKeepingTriplesWhole) {
    const std::vector<TileData> tiles = Tiles({1, 2, 3, 1, 2, 3, 1, 2, 3});
    const std::vector<TileShape> pool{Icon(20), Icon(21), Icon(22)};
    // Three shapes meet a pool of three, so distinct targets must use up the whole pool whatever
    // the seed.
    for (int seed = 0; seed < 10; ++seed) {
        TileShapeRemapper remapper(pool, std::make_shared<SeededRandom>(seed));
        const std::vector<TileData> remapped = remapper.Remap(tiles);
        ASSERT_EQ(remapper.LastAppliedMap().size(), 3u);
        std::set<TileShape> targets;
        for (const auto& [from, to] : remapper.LastAppliedMap()) targets.insert(to);
        EXPECT_EQ(targets, std::set<TileShape>(pool.begin(), pool.end())) << "a permutation of the pool";
        // Collects the shapes each original shape turned into. More than one entry would mean a
        // triple was split over two icons.
        std::map<TileShape, std::set<TileShape>> becomes;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            becomes[tiles[i].Shape].insert(remapped[i].Shape);
            EXPECT_EQ(remapped[i].Position, tiles[i].Position);
            EXPECT_EQ(remapped[i].Layer, tiles[i].Layer);
        }
        for (const auto& [from, to] : becomes) EXPECT_EQ(to.size(), 1u) << "a triple stays whole";
    }

    // A pool that repeats an icon holds it once, so two shapes never share one icon.
    for (int seed = 0; seed < 20; ++seed) {
        TileShapeRemapper remapper({Icon(30), Icon(30), Icon(31)}, std::make_shared<SeededRandom>(seed));
        EXPECT_EQ(remapper.Pool(), (std::vector<TileShape>{Icon(30), Icon(31)}));
        const auto remapped = Counts(remapper.Remap(Tiles({1, 1, 1, 2, 2, 2})));
        EXPECT_EQ(remapped, (std::map<TileShape, int>{{Icon(30), 3}, {Icon(31), 3}})) << "seed " << seed;
    }

    engine::ConsoleCapture log;
    TileShapeRemapper small({Icon(20), Icon(21)}, std::make_shared<SeededRandom>(1));
    // Two icons cannot cover three shapes without a clash, so the tiles come back as they were,
    // the map stays empty and the reason is logged.
    EXPECT_EQ(small.Remap(tiles), tiles);
    EXPECT_TRUE(small.LastAppliedMap().empty());
    EXPECT_TRUE(log.Contains("[TileShapeRemapper] Pool size 2 < level unique shapes 3. Skipping remap."));
    EXPECT_EQ(TileShapeRemapper::Disabled().Remap(tiles), tiles);
    EXPECT_FALSE(TileShapeRemapper::Disabled().ShouldRemap());
}

TEST(TileShapeRemapperTest, TheGridRemapsOnlyALevelWithoutRandomTiles) {
    TileShapeRemapper remapper({Icon(40), Icon(41)}, std::make_shared<SeededRandom>(5));
    // The grid works on the remapper passed in, which is why its last map can be read here after
    // the grid is built.
    const TileGrid remapped(Level(Tiles({1, 1, 1, 2, 2, 2})), remapper, true, Seeded(1), false);
    ASSERT_EQ(remapper.LastAppliedMap().size(), 2u);
    for (const Tile* tile : remapped.AllTiles()) EXPECT_TRUE(tile->Shape == Icon(40) || tile->Shape == Icon(41));

    // Same pool and seed as above, so the Random tiles in the level are what makes the difference.
    TileShapeRemapper unused({Icon(40), Icon(41)}, std::make_shared<SeededRandom>(5));
    // Icon01 is already complete, so the three Random tiles form one spare triple. It goes to the
    // first icon, which is Icon01 again, and all six tiles end up alike.
    const TileGrid filled(Level(Tiles({1, 1, 1, 0, 0, 0})), unused, true, Seeded(1), false);
    EXPECT_TRUE(unused.LastAppliedMap().empty()) << "a level with Random tiles is filled, never remapped";
    for (const Tile* tile : filled.AllTiles()) EXPECT_EQ(tile->Shape, Icon(1)) << "its one triple left goes to the first icon";
}

}  // namespace
}  // namespace parlor::tilesort
