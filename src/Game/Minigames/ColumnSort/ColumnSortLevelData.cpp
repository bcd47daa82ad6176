/*
 * Loads, saves and copies a column sort level record. Reading and writing share one field list in
 * OwnMembers, so a JSON key is named once for both directions, and the base class handles its own
 * members before these are added. The public constructors delegate to the protected ones, which
 * start every record with default rods.
 */
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor::columnsort {

namespace {

// The record's own members, read apart from the base's so neither field list hides the other.
struct OwnMembers {
    ColumnSortLevelData& level;

    // The visitor decides the direction: it gets each key with a reference to its member, to fill
    // or to read.
    template <class V>
    void Fields(V& v) {
        v("rods", level.Rods);
        v("random_colors", level.RandomColors);
        v("cover_ucc", level.CoverUcc);
        v("layout_id", level.LayoutId);
    }
};

}  // namespace

ColumnSortLevelData::ColumnSortLevelData() : ColumnSortLevelData(MiniGameType::ColumnSort) {}

ColumnSortLevelData::ColumnSortLevelData(const Guid& levelId) : ColumnSortLevelData(levelId, MiniGameType::ColumnSort) {}

ColumnSortLevelData::ColumnSortLevelData(MiniGameType miniGameType)
    : AbstractMiniGameLevelData(miniGameType), Rods(DefaultRods()) {}

ColumnSortLevelData::ColumnSortLevelData(const Guid& levelId, MiniGameType miniGameType)
    : AbstractMiniGameLevelData(levelId, miniGameType), Rods(DefaultRods()) {}

std::vector<RodData> ColumnSortLevelData::DefaultRods() {
    // Three Normal rods with four default-constructed slots each.
    return std::vector<RodData>(DefaultRodCount,
                                RodData(RodType::Normal, {}, std::vector<RodElement>(DefaultRodCapacity)));
}

void ColumnSortLevelData::ReadJson(const nlohmann::json& json) {
    AbstractMiniGameLevelData::ReadJson(json);
    OwnMembers members{*this};
    FieldJson::ReadFields(json, members);
}

void ColumnSortLevelData::WriteJson(nlohmann::json& json) const {
    AbstractMiniGameLevelData::WriteJson(json);
    OwnMembers members{const_cast<ColumnSortLevelData&>(*this)};  // the writer only reads
    // Merges into the object the base has just written, keeping the base's keys.
    json.update(FieldJson::Write(members));
}

// The level's GUID and game type are not copied; this record keeps its own.
void ColumnSortLevelData::CopyFrom(const ColumnSortLevelData& levelData) {
    Rods = levelData.Rods;
    RandomColors = levelData.RandomColors;
    LayoutId = levelData.LayoutId;
    SetSeed(levelData.Seed());
    CoverUcc = levelData.CoverUcc;
    SetServedLayoutCount(levelData.ServedLayoutCount());
}

}  // namespace parlor::columnsort
