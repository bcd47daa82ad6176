#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Modules/Inventory/ResourceConfigReference.h"

namespace parlor {

class ResourceCollection;
class ResourceConfig;

// An amount of one resource, copied by value. Negative amounts occur only as deltas. Arithmetic
// saturates at the ends of the 32-bit range.
struct ResourceData : VTData {
    ResourceConfigReference Config;
    std::int32_t Amount = 0;

    // No reference and amount 0.
    static const ResourceData Empty;

    ResourceData() = default;
    ResourceData(SerializableGuid resource, std::int32_t amount) : Config(std::move(resource)), Amount(amount) {}
    // Null config: a value naming nothing.
    ResourceData(const ResourceConfig* config, std::int32_t amount);

    const SerializableGuid& ResourceId() const { return Config.Uuid(); }
    bool HasConfig() const { return !Config.Uuid().IsEmpty(); }

    // "Config: <guid>, Amount: <n>".
    std::string ToString() const;
    std::size_t Hash() const;

    template <class V>
    void Fields(V& v) {
        v("Config", Config);
        v("Amount", Amount);
    }

    ResourceData operator-() const;
    // Both must name the same resource: std::out_of_range "Invalid addition between a and b".
    friend ResourceData operator+(const ResourceData& a, const ResourceData& b);
    // Both must name the same resource: std::out_of_range "Invalid subtraction between a and b".
    friend ResourceData operator-(const ResourceData& a, const ResourceData& b);
    friend ResourceData operator*(const ResourceData& a, std::int32_t factor);
    friend ResourceData operator*(std::int32_t factor, const ResourceData& a) { return a * factor; }

    friend bool operator==(const ResourceData& a, const ResourceData& b) {
        return a.Config.Uuid() == b.Config.Uuid() && a.Amount == b.Amount;
    }
};

inline const ResourceData ResourceData::Empty{};

}  // namespace parlor

template <>
struct std::hash<parlor::ResourceData> {
    std::size_t operator()(const parlor::ResourceData& data) const noexcept { return data.Hash(); }
};
