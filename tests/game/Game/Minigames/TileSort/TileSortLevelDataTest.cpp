/*
 * Tests how tile sort levels get into memory, from JSON and from level assets, and what boards
 * they give. The format test reads a file, writes it and reads it again; the others build levels
 * with the board fixture and compare grids, reader errors or records. Together they pin down that
 * tile order in a file has no effect, that a board which cannot be built is refused on reading,
 * and that records made from one asset share no tiles.
 */
#include "Game/Minigames/TileSort/TileSortLevelData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Minigames/TileSort/TileSortLevelReader.h"
#include "Game/Minigames/TileSort/TileSortLevelsScriptable.h"
#include "Services/JsonConfigService/LevelTypeMap.h"
#include "TileSortBoardFixture.h"
#include "Utilities/SeededRandom.h"

namespace parlor::tilesort {
namespace {

using namespace boardfixture;

TEST(TileSortLevelDataTest, ReadsTheFileFormatAndWritesItBack) {
    // Types and shapes appear both as numbers and as names, one position carries an extra z, and
    // "grid_size" is left out, so one read covers these variants.
    const auto json = nlohmann::json::parse(R"({
        "uuid": "7e57c0de-0000-4000-8000-000000000003", "level_name": "Tiles", "seed": 9, "mini_game_type": "tile_sort",
        "tiles": [
            {"type": 0, "shape": 4, "layer": 1, "position": {"x": 3, "y": 5, "z": 9}, "stacked": true},
            {"type": "Blocker", "shape": "Icon48", "layer": 0, "position": {"x": 0, "y": 0}, "stacked": false},
            {"type": 0, "shape": -1, "layer": 0, "position": {"x": 2, "y": 0}, "stacked": false}
        ]})");
    TileSortLevelData level;
    level.ReadJson(json);
    EXPECT_EQ(level.Minigame(), MiniGameType::TileSort);
    EXPECT_EQ(level.Seed(), 9);
    EXPECT_EQ(level.GridSize, (Vector2Int{13, 15})) << "kept without \"grid_size\"";
    EXPECT_FALSE(level.RandomShapes.has_value());
    ASSERT_EQ(level.Tiles.size(), 3u);
    EXPECT_EQ(level.Tiles[0], (TileData{TileType::Stone, Icon(5), 1, {3, 5}, true}));
    EXPECT_EQ(level.Tiles[1], (TileData{TileType::Blocker, Icon(48), 0, {0, 0}, false}));
    EXPECT_EQ(level.Tiles[2].Shape, TileShape::Random);
    EXPECT_EQ(TileSortLevelData(Guid::NewGuid()).GridSize, (Vector2Int{13, 15}));

    nlohmann::json written;
    level.WriteJson(written);
    EXPECT_EQ(written["mini_game_type"], "tile_sort");
    // Names are written back as numbers: "Blocker" becomes 1 and "Icon48" becomes 47.
    EXPECT_EQ(written["tiles"][1]["type"], 1);
    EXPECT_EQ(written["tiles"][1]["shape"], 47);
    TileSortLevelData again;
    again.ReadJson(written);
    EXPECT_EQ(again.Tiles, level.Tiles);
    EXPECT_EQ(again.GridSize, level.GridSize);

    // Icon48 was accepted above; the next name, Icon49, makes the read throw.
    TileSortLevelData wrong;
    EXPECT_ANY_THROW(wrong.ReadJson(nlohmann::json::parse(R"({"tiles": [{"shape": "Icon49"}]})")));
}

TEST(TileSortLevelDataTest, TheOrderOfTilesInTheFileChangesNeitherTheBoardNorTheIds) {
    std::vector<TileData> tiles;
    // Thirty tiles, a multiple of 3, on layers 0 to 2. The steps repeat after 12 columns and 13
    // rows, so no two of the thirty share a position. Icon 0 leaves the shapes to the seeded fill.
    for (int i = 0; i < 30; ++i) tiles.push_back(Stone(0, i % 3, (i * 5) % 12, (i * 3) % 13));
    std::vector<TileData> shuffled = tiles;
    SeededRandom random(4);
    // Walks from the end and swaps each place with a random one at or before it. The fixed seed
    // gives the same order on each run.
    for (std::size_t n = shuffled.size(); n > 1; --n) std::swap(shuffled[n - 1], shuffled[static_cast<std::size_t>(random.Next(static_cast<int>(n)))]);
    // Without a real change of order the comparison below would prove nothing.
    ASSERT_NE(shuffled, tiles);

    const TileGrid a = TileGrid::CreateForLevel(Level(tiles));
    const TileGrid b = TileGrid::CreateForLevel(Level(shuffled));
    ASSERT_EQ(a.AllTiles().size(), b.AllTiles().size());
    for (std::size_t i = 0; i < a.AllTiles().size(); ++i) {
        const Tile& x = *a.AllTiles()[i];
        const Tile& y = *b.AllTiles()[i];
        // Ids are the places in the sorted list, starting at 0.
        EXPECT_EQ(x.Id, static_cast<int>(i));
        EXPECT_EQ(y.Id, x.Id);
        EXPECT_EQ(y.Shape, x.Shape) << "the seeded fill walks the sorted tiles";
        EXPECT_EQ(y.Position, x.Position);
        EXPECT_EQ(y.Layer, x.Layer);
        EXPECT_EQ(y.Children.size(), x.Children.size());
    }
}

TEST(TileSortLevelDataTest, TheLevelReaderRefusesALevelWhoseBoardCannotBeBuilt) {
    LevelTypeMap map;
    TileSortLevelReader::Register(map);
    const LevelTypeMap::Entry* entry = map.Find(MiniGameType::TileSort);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Read);
    nlohmann::json json;
    Level(Triples({1, 2}))->WriteJson(json);
    EXPECT_NE(std::dynamic_pointer_cast<TileSortLevelData>(entry->Read(json)), nullptr);
    // The six tiles were playable; a copy of the first makes seven, and 7 leaves a remainder of 1
    // when divided by 3.
    json["tiles"].push_back(json["tiles"][0]);
    try {
        entry->Read(json);
        // Reached only if the read returns without throwing, which must fail the test.
        ADD_FAILURE() << "read";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "The level cannot be played: Total number of tiles (7) is not divisible by 3.");
    }
}

TEST(TileSortLevelDataTest, ALevelAssetGivesAFreshRecordWithCopiesOfItsTilesAndIconSet) {
    const std::vector<TileData> tiles = Triples({3});
    const auto icons = std::make_shared<TileSortLevelRandomShapes>(std::vector<TileShape>{Icon(8), Icon(9)});
    const TileSortLevelScriptable asset("level", "file", icons, tiles);
    const auto first = asset.ToLevelData();
    const auto second = asset.ToLevelData();
    EXPECT_NE(first->LevelGuid(), second->LevelGuid());
    EXPECT_EQ(first->Minigame(), MiniGameType::TileSort);
    EXPECT_EQ(first->GridSize, (Vector2Int{13, 15}));
    EXPECT_EQ(first->RandomShapes, icons->Shapes());
    // Emptying one record must leave the other as it was, which shows that the tiles are copied
    // for each call.
    first->Tiles.clear();
    EXPECT_EQ(second->Tiles, tiles) << "a record's tiles are its own";
    // Without an icon set the record holds an empty list, which differs from the unset value a
    // file without the field gives.
    EXPECT_EQ(TileSortLevelScriptable("level", "file", nullptr, tiles).ToLevelData()->RandomShapes, std::vector<TileShape>{});
    EXPECT_EQ(TileSortLevelsScriptable({}).GameType(), MiniGameType::TileSort);
}

}  // namespace
}  // namespace parlor::tilesort
