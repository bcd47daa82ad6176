#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor::closetsort {

namespace {

// The record's own members, read apart from the base's so neither field list hides the other.
struct OwnMembers {
    ClosetSortLevelData& level;

    template <class V>
    void Fields(V& v) {
        v("shelves", level.Shelves);
    }
};

}  // namespace

ClosetSortLevelData::ClosetSortLevelData() : AbstractMiniGameLevelData(MiniGameType::ClosetSort) {}

ClosetSortLevelData::ClosetSortLevelData(const Guid& levelId) : AbstractMiniGameLevelData(levelId, MiniGameType::ClosetSort) {}

void ClosetSortLevelData::ReadJson(const nlohmann::json& json) {
    AbstractMiniGameLevelData::ReadJson(json);
    OwnMembers members{*this};
    FieldJson::ReadFields(json, members);
}

void ClosetSortLevelData::WriteJson(nlohmann::json& json) const {
    AbstractMiniGameLevelData::WriteJson(json);
    OwnMembers members{const_cast<ClosetSortLevelData&>(*this)};  // the writer only reads
    json.update(FieldJson::Write(members));
}

}  // namespace parlor::closetsort
