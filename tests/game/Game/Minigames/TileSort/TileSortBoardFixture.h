/*
 * Builds small tile sort boards in code for the tests. The tile helpers make TileData records,
 * Level wraps them in level data with a fixed id and seed, and Grid turns such a level into a
 * board with a seeded randomizer, so a board comes out the same on each run.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Minigames/TileSort/ConstantSeedGenerator.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/TileRandomizer.h"
#include "Game/Minigames/TileSort/TileShapeRemapper.h"
#include "Game/Minigames/TileSort/TileSortLevelData.h"

namespace parlor::tilesort::boardfixture {

// Icons count from 1 while the enum counts from 0: Icon(5) has the value 4.
inline TileShape Icon(int number) { return static_cast<TileShape>(number - 1); }

// Icon 0 stands for a shape still to be drawn and becomes TileShape::Random.
inline TileData Stone(int icon, int layer, int x, int y, bool stacked = false) {
    return {TileType::Stone, icon == 0 ? TileShape::Random : Icon(icon), layer, {x, y}, stacked};
}

inline TileData Blocker(int icon, int layer, int x, int y) { return {TileType::Blocker, Icon(icon), layer, {x, y}, false}; }

inline std::shared_ptr<TileSortLevelData> Level(std::vector<TileData> tiles, int seed = 7) {
    auto level = std::make_shared<TileSortLevelData>(Guid::Parse("7e57c0de-0000-4000-8000-000000000001"));
    level->SetSeed(seed);
    level->Tiles = std::move(tiles);
    return level;
}

inline std::shared_ptr<TileRandomizer> Seeded(int seed) {
    return std::make_shared<TileRandomizer>(std::make_shared<ConstantSeedGenerator>(seed));
}

// The board as written: no remap, no fill check.
inline TileGrid Grid(std::vector<TileData> tiles) {
    return TileGrid(Level(std::move(tiles)), TileShapeRemapper::Disabled(), true, Seeded(7), false);
}

// One triple of every listed icon side by side on layer 0, three columns apart.
inline std::vector<TileData> Triples(std::vector<int> icons) {
    std::vector<TileData> tiles;
    // Seven tiles fit in a row: x of 0 to 12 gives y 0, and x = 14 wraps to column 0 with y 2.
    int x = 0;
    for (const int icon : icons)
        for (int n = 0; n < 3; ++n, x += 2) tiles.push_back(Stone(icon, 0, x % 14, 2 * (x / 14)));
    return tiles;
}

}  // namespace parlor::tilesort::boardfixture
