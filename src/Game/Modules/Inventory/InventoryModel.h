#pragma once

#include <cstdint>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "Utilities/SerializableGuid.h"

namespace parlor {

class ResourceConfig;

// What the player owns: an amount per resource GUID. Saved as
// {"Resources": {"<32 hex digits>": amount, ...}}.
class InventoryModel : public VTModel {
public:
    std::unordered_map<SerializableGuid, std::int32_t> Resources;

    // The held amount; 0 for a resource never held.
    std::int32_t GetAmount(const SerializableGuid& resource) const;
    // The stored amount of that resource (0 when never held); Empty for no config.
    ResourceData GetResource(const ResourceConfig* config) const;
    // Adds the data's amount (negative to take away); the result never goes below 0 nor past
    // the largest 32-bit amount. A resource spent to nothing keeps its 0 entry.
    void AddResource(const ResourceData& data);
};

void to_json(nlohmann::json& json, const InventoryModel& model);
void from_json(const nlohmann::json& json, InventoryModel& model);

}  // namespace parlor
