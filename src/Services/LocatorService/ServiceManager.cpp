/*
 * Fills and reads one locator's table, where an entry holds an already converted pointer and,
 * where needed, an owner or a life token. The Register overloads here build an entry and pass it
 * to Add. Lookups treat an entry whose token has died as absent but leave it in the table.
 */
#include "Services/LocatorService/ServiceManager.h"

#include <algorithm>

#include "Utilities/Logging/ELog.h"

namespace parlor {

void ServiceManager::Register(std::type_index type, VTService<>& service) {
    void* pointer = service.CastTo(type);
    if (!pointer) throw std::invalid_argument("Type of service does not match type of service interface");
    Add(type, Entry{pointer, nullptr, service.Life()});
}

void ServiceManager::Register(std::type_index type, std::shared_ptr<void> object) {
    if (!object) throw std::invalid_argument("ServiceManager.Register: null service");
    void* pointer = object.get();
    // Without a life token the entry counts as alive until it is erased.
    Add(type, Entry{pointer, std::move(object), nullptr});
}

void ServiceManager::Add(std::type_index type, Entry entry) {
    auto it = _services.find(type);
    if (it != _services.end() && it->second.Alive()) {
        ELog::LogError("ServiceManager.Register: Service of type " + FullTypeName(type) + " already registered");
        return;
    }
    // A destroyed object's entry reads as missing, so a new service takes its place.
    _services.insert_or_assign(type, std::move(entry));
}

void ServiceManager::Unregister(std::type_index type) {
    // Entries of destroyed objects are still found here, so unregistering one late logs no error.
    auto it = _services.find(type);
    if (it == _services.end()) {
        ELog::LogError("ServiceManager.Unregister: Service of type " + FullTypeName(type) + " is not registered");
        return;
    }
    _services.erase(it);
}

void* ServiceManager::Find(std::type_index type) const {
    auto it = _services.find(type);
    if (it == _services.end() || !it->second.Alive()) return nullptr;
    return it->second.pointer;
}

std::size_t ServiceManager::Count() const {
    // Dead entries still occupy the map, so its size could be too high.
    return static_cast<std::size_t>(std::count_if(_services.begin(), _services.end(), [](const auto& e) { return e.second.Alive(); }));
}

}  // namespace parlor
