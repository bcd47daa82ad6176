#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Modules/Inventory/ResourceConfigReference.h"

namespace parlor {

// An amount of one resource.
struct ResourceData : VTData {
    ResourceConfigReference Config;
    std::int32_t Amount = 0;

    ResourceData() = default;
    ResourceData(SerializableGuid resource, std::int32_t amount) : Config(std::move(resource)), Amount(amount) {}

    const SerializableGuid& ResourceId() const { return Config.Uuid(); }

    template <class V>
    void Fields(V& v) {
        v("Config", Config);
        v("Amount", Amount);
    }
    friend bool operator==(const ResourceData& a, const ResourceData& b) {
        return a.Config.Uuid() == b.Config.Uuid() && a.Amount == b.Amount;
    }
};

}  // namespace parlor
