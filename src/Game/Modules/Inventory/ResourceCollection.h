#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Modules/Inventory/ResourceData.h"

namespace parlor {

class ConfigService;
class ResourceConfig;

// An ordered list of resource amounts (rewards, costs, grants, reported changes). Entries keep
// the order in which their resource was first added; Add and Set keep each resource in at most
// one entry, though a list read from a config may hold duplicates, which nothing merges.
// Arithmetic always builds a new collection, so changing a result never changes an operand (a
// config's rewards, say). In JSON a plain array of {"Config": "<guid>", "Amount": n}.
class ResourceCollection : public VTData {
public:
    ResourceCollection() = default;
    ResourceCollection(const ResourceData& data) : _resources{data} {}
    ResourceCollection(std::initializer_list<ResourceData> items) : _resources(items) {}
    explicit ResourceCollection(std::vector<ResourceData> items) : _resources(std::move(items)) {}

    const std::vector<ResourceData>& Resources() const { return _resources; }
    std::size_t Count() const { return _resources.size(); }
    bool IsEmpty() const { return _resources.empty(); }
    const ResourceData& operator[](std::size_t index) const { return _resources.at(index); }
    ResourceData& operator[](std::size_t index) { return _resources.at(index); }
    auto begin() const { return _resources.begin(); }
    auto end() const { return _resources.end(); }

    // The first entry naming that resource, else a zero amount of it.
    ResourceData Get(const SerializableGuid& resource) const;
    ResourceData Get(const ResourceConfig* config) const;
    bool Contains(const SerializableGuid& resource) const;
    bool Contains(const ResourceConfig* config) const;
    // Replaces the first entry naming the same resource in place; appends when there is none.
    void Set(const ResourceData& data);
    // Sums into the entry of the same resource, or appends a new one at the end.
    void Add(const ResourceData& data);
    void Add(const ResourceCollection& other);
    // The config each entry resolves to, in order; null for an entry whose config is not loaded.
    std::vector<ResourceConfig*> GetConfigs(ConfigService* configService = nullptr) const;

    ResourceCollection operator-() const;
    friend ResourceCollection operator*(const ResourceCollection& collection, std::int32_t factor);
    // Every resource of either operand in one entry (missing counts as 0), in the order of a's
    // entries followed by b's new resources.
    friend ResourceCollection operator+(const ResourceCollection& a, const ResourceCollection& b);
    friend ResourceCollection operator-(const ResourceCollection& a, const ResourceCollection& b);

    std::size_t Hash() const;
    friend bool operator==(const ResourceCollection& a, const ResourceCollection& b) { return a._resources == b._resources; }

private:
    std::vector<ResourceData> _resources;
};

void to_json(nlohmann::json& json, const ResourceCollection& collection);
void from_json(const nlohmann::json& json, ResourceCollection& collection);

}  // namespace parlor

template <>
struct std::hash<parlor::ResourceCollection> {
    std::size_t operator()(const parlor::ResourceCollection& collection) const noexcept { return collection.Hash(); }
};
