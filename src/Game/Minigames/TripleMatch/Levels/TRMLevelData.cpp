#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor::triplematch {

namespace {

// The record's own members, read apart from the base's so neither field list hides the other.
struct OwnMembers {
    TRMLevelData& level;

    template <class V>
    void Fields(V& v) {
        v("time_limit", level.TimeLimit);
        v("total_item_count", level.TotalItemCount);
        v("distinct_types", level.DistinctTypes);
        v("color_similarity", level.ColorSimilarity);
        v("shape_similarity", level.ShapeSimilarity);
        v("target_burial", level.TargetBurial);
        v("triplet_spread", level.TripletSpread);
        v("target_count", level.TargetCount);
        v("layer_depth", level.LayerDepth);
        v("categories", level.Categories);
        v("items", level.ItemDtos);
        v("objectives", level.ObjectiveDtos);
    }
};

}  // namespace

void TRMLevelData::ReadJson(const nlohmann::json& json) {
    AbstractMiniGameLevelData::ReadJson(json);
    OwnMembers members{*this};
    // A list written as null is no list: an empty pile or no objectives, as when it is absent.
    const auto isNull = [&](const char* key) { return json.is_object() && json.contains(key) && json.at(key).is_null(); };
    if (!isNull("items") && !isNull("objectives")) {
        FieldJson::ReadFields(json, members);
        return;
    }
    nlohmann::json lists = json;
    for (const char* key : {"items", "objectives"})
        if (isNull(key)) lists.erase(std::string(key));
    FieldJson::ReadFields(lists, members);
}

void TRMLevelData::WriteJson(nlohmann::json& json) const {
    AbstractMiniGameLevelData::WriteJson(json);
    OwnMembers members{const_cast<TRMLevelData&>(*this)};  // the writer only reads
    json.update(FieldJson::Write(members));
}

}  // namespace parlor::triplematch
