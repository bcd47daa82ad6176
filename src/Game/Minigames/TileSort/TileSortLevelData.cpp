/*
 * Reads and writes a tile-sort level record in two layers, the base's members first and then its
 * own. One field list in OwnMembers serves both directions, so a member added there is both read
 * and written.
 */
#include "Game/Minigames/TileSort/TileSortLevelData.h"

#include <nlohmann/json.hpp>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor::tilesort {

namespace {

// The record's own members, read apart from the base's so neither field list hides the other.
struct OwnMembers {
    TileSortLevelData& level;

    template <class V>
    void Fields(V& v) {
        Vector2IntFields gridSize{level.GridSize};
        v("grid_size", gridSize);
        v("random_shapes", level.RandomShapes);
        v("tiles", level.Tiles);
    }
};

}  // namespace

TileSortLevelData::TileSortLevelData() : AbstractMiniGameLevelData(MiniGameType::TileSort) {}

TileSortLevelData::TileSortLevelData(const Guid& levelId) : AbstractMiniGameLevelData(levelId, MiniGameType::TileSort) {}

void TileSortLevelData::ReadJson(const nlohmann::json& json) {
    AbstractMiniGameLevelData::ReadJson(json);
    OwnMembers members{*this};
    FieldJson::ReadFields(json, members);
    // Tells a missing or null "tiles" from an empty array, which still counts as present. The tile
    // list alone could not show the difference.
    HasTiles = json.is_object() && json.contains("tiles") && !json.at("tiles").is_null();
}

void TileSortLevelData::WriteJson(nlohmann::json& json) const {
    AbstractMiniGameLevelData::WriteJson(json);
    OwnMembers members{const_cast<TileSortLevelData&>(*this)};  // the writer only reads
    // Merges the own members into the object the base has written; on an equal key the own value
    // wins.
    json.update(FieldJson::Write(members));
}

}  // namespace parlor::tilesort
