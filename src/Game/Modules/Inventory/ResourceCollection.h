#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Game/Modules/Inventory/ResourceData.h"

namespace parlor {

// An ordered list of resource amounts (rewards, costs, grants). In JSON a plain array of
// {"Config": "<guid>", "Amount": n}. Not a list field as far as remote overrides go, so a
// collection held by a config cannot be overridden.
class ResourceCollection {
public:
    ResourceCollection() = default;
    ResourceCollection(std::initializer_list<ResourceData> items) : Items(items) {}

    std::vector<ResourceData> Items;

    bool Empty() const { return Items.empty(); }
    std::size_t Hash() const;
    friend bool operator==(const ResourceCollection&, const ResourceCollection&) = default;
};

void to_json(nlohmann::json& json, const ResourceCollection& collection);
void from_json(const nlohmann::json& json, ResourceCollection& collection);

}  // namespace parlor

template <>
struct std::hash<parlor::ResourceCollection> {
    std::size_t operator()(const parlor::ResourceCollection& collection) const noexcept { return collection.Hash(); }
};
