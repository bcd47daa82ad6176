/*
 * Finds entries by a linear scan that compares resource GUIDs. Add is a Get followed by a Set, and
 * the arithmetic operators build a fresh collection through Add. Their results therefore hold one
 * entry per resource even when an operand lists a resource twice.
 */
#include "Game/Modules/Inventory/ResourceCollection.h"

#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

namespace {
// A null config becomes the empty GUID, so the config overloads search for an entry naming nothing
// instead of failing.
SerializableGuid IdOf(const ResourceConfig* config) { return config ? SerializableGuid(config->Id()) : SerializableGuid(); }
}  // namespace

ResourceData ResourceCollection::Get(const SerializableGuid& resource) const {
    for (const ResourceData& entry : _resources)
        if (entry.ResourceId() == resource) return entry;
    // The zero still names the resource, which Add relies on: adding two ResourceData values
    // throws unless both name the same one.
    return ResourceData(resource, 0);
}

ResourceData ResourceCollection::Get(const ResourceConfig* config) const { return Get(IdOf(config)); }

bool ResourceCollection::Contains(const SerializableGuid& resource) const {
    for (const ResourceData& entry : _resources)
        if (entry.ResourceId() == resource) return true;
    return false;
}

bool ResourceCollection::Contains(const ResourceConfig* config) const { return Contains(IdOf(config)); }

void ResourceCollection::Set(const ResourceData& data) {
    for (ResourceData& entry : _resources) {
        if (entry.ResourceId() == data.ResourceId()) {
            entry = data;
            return;
        }
    }
    _resources.push_back(data);
}

// With coins 50 held, adding 30 gets 50, sums to 80 and overwrites the entry where it stands. A
// resource not listed yet starts from 0 and is appended.
void ResourceCollection::Add(const ResourceData& data) { Set(Get(data.ResourceId()) + data); }

void ResourceCollection::Add(const ResourceCollection& other) {
    for (const ResourceData& entry : other._resources) Add(entry);
}

std::vector<ResourceConfig*> ResourceCollection::GetConfigs(ConfigService* configService) const {
    std::vector<ResourceConfig*> configs;
    configs.reserve(_resources.size());
    for (const ResourceData& entry : _resources) configs.push_back(entry.Config.Get(configService));
    return configs;
}

ResourceCollection ResourceCollection::operator-() const {
    ResourceCollection negated;
    for (const ResourceData& entry : _resources) negated.Add(-entry);
    return negated;
}

ResourceCollection operator*(const ResourceCollection& collection, std::int32_t factor) {
    ResourceCollection product;
    for (const ResourceData& entry : collection._resources) product.Add(entry * factor);
    return product;
}

ResourceCollection operator+(const ResourceCollection& a, const ResourceCollection& b) {
    ResourceCollection sum;
    sum.Add(a);
    sum.Add(b);
    return sum;
}

ResourceCollection operator-(const ResourceCollection& a, const ResourceCollection& b) {
    ResourceCollection difference;
    difference.Add(a);
    // Adding the negated entry lets a resource found only in b come out negative: coins 10 minus
    // (coins 4, stars 2) is coins 6, stars -2.
    for (const ResourceData& entry : b._resources) difference.Add(-entry);
    return difference;
}

std::size_t ResourceCollection::Hash() const {
    std::size_t seed = _resources.size();
    // The mixing depends on the order of entries, in keeping with ==, which also compares the
    // lists in order.
    for (const ResourceData& item : _resources) seed ^= item.Hash() + 0x9e3779b9u + (seed << 6) + (seed >> 2);
    return seed;
}

void to_json(nlohmann::json& json, const ResourceCollection& collection) { json = FieldJson::Write(collection.Resources()); }

void from_json(const nlohmann::json& json, ResourceCollection& collection) {
    // Read into a local list first, so a failed read leaves the collection unchanged. Duplicates
    // stay as listed, since this path does not go through Add.
    std::vector<ResourceData> items;
    FieldJson::Read(json, items);
    collection = ResourceCollection(std::move(items));
}

}  // namespace parlor
