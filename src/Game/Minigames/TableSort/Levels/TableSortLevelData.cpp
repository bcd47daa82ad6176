/*
 * Reads and writes a level file in two passes over the same JSON object, the base's members first
 * and then the board's own.
 */
#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor::tablesort {

namespace {

// The record's own members, read apart from the base's so neither field list hides the other.
struct OwnMembers {
    // Refers to the level itself, so reading fields into this wrapper fills the level directly.
    TableSortLevelData& level;

    template <class V>
    void Fields(V& v) {
        v("w", level.Width);
        v("h", level.Height);
        v("frame_id", level.FrameId);
        v("cells", level.Cells);
    }
};

}  // namespace

TableSortLevelData::TableSortLevelData() : AbstractMiniGameLevelData(MiniGameType::TableSort) {}

TableSortLevelData::TableSortLevelData(const Guid& levelId) : AbstractMiniGameLevelData(levelId, MiniGameType::TableSort) {}

void TableSortLevelData::ReadJson(const nlohmann::json& json) {
    AbstractMiniGameLevelData::ReadJson(json);
    OwnMembers members{*this};
    FieldJson::ReadFields(json, members);
}

void TableSortLevelData::WriteJson(nlohmann::json& json) const {
    AbstractMiniGameLevelData::WriteJson(json);
    OwnMembers members{const_cast<TableSortLevelData&>(*this)};  // the writer only reads
    nlohmann::json own = FieldJson::Write(members);
    // Indexing adds a null for a key that is not there, so one null test covers both cases and the
    // erase removes either.
    for (nlohmann::json& cell : own["cells"])
        for (const char* record : {"item_data", "spawner_data"})
            if (cell[record].is_null()) cell.erase(record);
    // Merges into what the base wrote; assigning instead would lose the base's members.
    json.update(own);
}

}  // namespace parlor::tablesort
