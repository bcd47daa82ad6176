/*
 * Keeps services as an ordered list of recipes and turns them into components only in Build. Until
 * then entries can be added, replaced, configured or removed by key. Order matters, since Build
 * creates the children in list order.
 */
#include "Contexts/ServiceComposition.h"

#include <algorithm>

#include "Contexts/GlobalContext.h"
#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"

namespace parlor {

// Keys stay unique, so Find, which stops at the first match, can never miss a second entry.
void ServiceComposition::Add(std::type_index key, std::string name, Factory factory) {
    if (Contains(key)) throw std::logic_error("ServiceComposition: " + name + " is added twice");
    _entries.push_back(Entry{key, std::move(name), std::move(factory), {}});
}

// A key that is not in the list is ignored here, whereas Find throws for it.
void ServiceComposition::Remove(std::type_index key) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; });
}

bool ServiceComposition::Contains(std::type_index key) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.key == key; });
}

// The reference points into the vector, so use it before entries are added or removed.
ServiceComposition::Entry& ServiceComposition::Find(std::type_index key) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.key == key; });
    if (it == _entries.end()) throw std::logic_error("ServiceComposition: no service under " + TypeName(key));
    return *it;
}

std::vector<std::type_index> ServiceComposition::Keys() const {
    std::vector<std::type_index> keys;
    keys.reserve(_entries.size());
    for (const Entry& entry : _entries) keys.push_back(entry.key);
    return keys;
}

// The list is only read, so it can be built again for another context.
void ServiceComposition::Build(engine::GameObject& contextObject, GlobalContext& context) const {
    for (const Entry& entry : _entries) {
        VTService<>& service = entry.factory(*contextObject.CreateChild(entry.name));
        // Steps run before the next entry's service exists, so a step cannot count on services
        // further down the list.
        for (const auto& step : entry.steps) step(service);
    }
    context.SetDataProviderCollection(_dataProviders ? _dataProviders() : VTDataProviderCollection::Create<>());
}

}  // namespace parlor
