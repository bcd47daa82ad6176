#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "Game/Modules/Inventory/AbstractResourceTrait.h"

namespace parlor {

// One element of a resource config's trait list: a shared, read-only trait of any class, so a
// config copy (remote overrides patch copies) shares its traits. Read from {"$type": ..., fields};
// an unknown "$type" is an error naming it.
class ResourceTraitEntry {
public:
    ResourceTraitEntry() = default;
    explicit ResourceTraitEntry(std::shared_ptr<const AbstractResourceTrait> trait) : _trait(std::move(trait)) {}

    const AbstractResourceTrait* Get() const { return _trait.get(); }
    explicit operator bool() const { return _trait != nullptr; }

    friend bool operator==(const ResourceTraitEntry& a, const ResourceTraitEntry& b) { return a._trait == b._trait; }

private:
    std::shared_ptr<const AbstractResourceTrait> _trait;
};

void to_json(nlohmann::json& json, const ResourceTraitEntry& entry);
void from_json(const nlohmann::json& json, ResourceTraitEntry& entry);

}  // namespace parlor
