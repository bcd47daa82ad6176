/*
 * Keeps amounts in a map keyed by resource GUID and converts that map to and from JSON. Amounts
 * written by AddResource or read from JSON end up at 0 or above. Loading fills a local map that
 * replaces the model's only at the end, so an error thrown midway leaves the model as it was.
 */
#include "Game/Modules/Inventory/InventoryModel.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

std::int32_t InventoryModel::GetAmount(const SerializableGuid& resource) const {
    // Uses find, so asking about a resource never adds an entry for it.
    const auto it = Resources.find(resource);
    return it == Resources.end() ? 0 : it->second;
}

ResourceData InventoryModel::GetResource(const ResourceConfig* config) const {
    if (!config) return ResourceData::Empty;
    const SerializableGuid id(config->Id());
    return ResourceData(id, GetAmount(id));
}

void InventoryModel::AddResource(const ResourceData& data) {
    // Summed in 64 bits because 32 could overflow: 2147483647 + 1 is clamped back to 2147483647,
    // and 5 + -8 gives -3, stored as 0.
    const std::int64_t sum = static_cast<std::int64_t>(GetAmount(data.ResourceId())) + data.Amount;
    const std::int64_t limited = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max());
    Resources[data.ResourceId()] = static_cast<std::int32_t>(limited);
}

void to_json(nlohmann::json& json, const InventoryModel& model) {
    auto resources = nlohmann::json::object();
    for (const auto& [resource, amount] : model.Resources) resources[resource.ToString()] = amount;
    json = nlohmann::json{{"Resources", std::move(resources)}};
}

void from_json(const nlohmann::json& json, InventoryModel& model) {
    if (!json.is_object()) throw FieldJson::Mismatch("an object", json);
    const auto it = json.find("Resources");
    // A missing key is no error and leaves the current amounts untouched.
    if (it == json.end()) return;
    if (!it->is_object()) throw FieldJson::Mismatch("an object", *it).Within("Resources");
    std::unordered_map<SerializableGuid, std::int32_t> resources;
    for (const auto& [key, value] : it->items()) {
        const auto id = Guid::TryParseExactN(key);
        if (!id) {
            FieldJsonError error("Resources", "a key is not a 32-digit GUID");
            // Correct decides the fate of a bad entry: true skips only this one, false fails the
            // whole load.
            if (FieldJson::Correct(error, "dropped the entry")) continue;
            throw error;
        }
        std::int32_t amount = 0;
        try {
            FieldJson::Read(value, amount);
        } catch (const FieldJsonError& e) {
            const FieldJsonError error = e.Within(key).Within("Resources");
            if (FieldJson::Correct(error, "dropped the entry")) continue;
            throw error;
        }
        // Unlike an unreadable amount, a negative one keeps its entry, with 0 in it.
        if (amount < 0) {
            FieldJson::Note("Resources." + key, "a negative amount; set to 0");
            amount = 0;
        }
        resources[SerializableGuid(*id)] = amount;
    }
    model.Resources = std::move(resources);
}

}  // namespace parlor
