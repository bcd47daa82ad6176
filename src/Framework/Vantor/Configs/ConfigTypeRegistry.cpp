/*
 * Keeps the registered config classes in one list, in registration order and unique by name as
 * well as by C++ type. Register builds an entry and hands it to Add, and both lookups scan the
 * list from the front.
 */
#include "Framework/Vantor/Configs/ConfigTypeRegistry.h"

namespace parlor {

void ConfigTypeRegistry::Add(Entry entry) {
    if (Find(entry.name)) throw std::invalid_argument("Config type '" + entry.name + "' is already registered");
    if (Find(entry.type)) throw std::invalid_argument("Config class '" + entry.name + "' is already registered");
    _entries.push_back(std::move(entry));
}

void ConfigTypeRegistry::SetRequirement(std::type_index type, Requirement requirement) {
    for (auto& e : _entries) {
        if (e.type == type) {
            e.requirement = requirement;
            return;
        }
    }
    throw std::invalid_argument("Config class '" + TypeName(type) + "' is not registered");
}

const ConfigTypeRegistry::Entry* ConfigTypeRegistry::Find(std::string_view name) const {
    for (const auto& e : _entries)
        if (e.name == name) return &e;
    return nullptr;
}

const ConfigTypeRegistry::Entry* ConfigTypeRegistry::Find(std::type_index type) const {
    for (const auto& e : _entries)
        if (e.type == type) return &e;
    return nullptr;
}

}  // namespace parlor
