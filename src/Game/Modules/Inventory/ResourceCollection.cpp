#include "Game/Modules/Inventory/ResourceCollection.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

std::size_t ResourceCollection::Hash() const {
    std::size_t seed = Items.size();
    for (const ResourceData& item : Items) {
        seed ^= item.ResourceId().Hash() + 0x9e3779b9u + (seed << 6) + (seed >> 2);
        seed ^= std::hash<std::int32_t>{}(item.Amount) + 0x9e3779b9u + (seed << 6) + (seed >> 2);
    }
    return seed;
}

void to_json(nlohmann::json& json, const ResourceCollection& collection) { json = FieldJson::Write(collection.Items); }

void from_json(const nlohmann::json& json, ResourceCollection& collection) { FieldJson::Read(json, collection.Items); }

}  // namespace parlor
