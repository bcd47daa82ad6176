/*
 * Reads and writes a level as one flat JSON object in two passes: the base class handles its
 * members, then an adapter handles the grid's. Both directions share the adapter, so its keys are
 * spelled only once.
 */
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"

#include <nlohmann/json.hpp>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor::arrowsaway {

namespace {

// The record's own members, apart from the base's.
struct OwnMembers {
    ARALevelData& level;

    template <class V>
    void Fields(V& v) {
        v("w", level.XSize);
        v("h", level.YSize);
        v("arrows", level.Arrows);
        v("time_limit", level.TimeLimit);
    }
};

}  // namespace

void ARALevelData::ReadJson(const nlohmann::json& json) {
    AbstractMiniGameLevelData::ReadJson(json);
    OwnMembers members{*this};
    FieldJson::ReadFields(json, members);
}

void ARALevelData::WriteJson(nlohmann::json& json) const {
    AbstractMiniGameLevelData::WriteJson(json);
    OwnMembers members{const_cast<ARALevelData&>(*this)};  // the writer only reads
    // Merges into what the base has already written; assigning here would drop the base's members.
    json.update(FieldJson::Write(members));
}

}  // namespace parlor::arrowsaway
