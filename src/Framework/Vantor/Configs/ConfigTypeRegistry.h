#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Utilities/TypeName.h"

namespace parlor {

// The config classes the game reads, by the "$type" their asset files carry. A required class
// is one the game cannot run without: loading ends with an error when no asset of it loaded.
class ConfigTypeRegistry {
public:
    enum class Requirement { Optional, Required };

    struct Entry {
        std::string name;
        std::type_index type;
        // The class, then each base config class in turn, stopping before VTConfig.
        std::vector<std::type_index> lineage;
        Requirement requirement;
        std::function<std::unique_ptr<VTConfig>()> create;
    };

    // Under its class name ("LivesConfig"). std::invalid_argument when the name or the class is
    // already registered.
    template <class T>
    void Register(Requirement requirement = Requirement::Optional) {
        static_assert(std::is_base_of_v<VTConfig, T> && !std::is_abstract_v<T>);
        Add(Entry{TypeName<T>(), typeid(T), Lineage<T>(), requirement, [] { return std::make_unique<T>(); }});
    }

    // Changes whether a registered class is required (a test catalogue without the game's
    // assets); std::invalid_argument for a class that is not registered.
    void SetRequirement(std::type_index type, Requirement requirement);

    const Entry* Find(std::string_view name) const;
    const Entry* Find(std::type_index type) const;
    const std::vector<Entry>& Entries() const { return _entries; }

    template <class T>
    static std::vector<std::type_index> Lineage() {
        std::vector<std::type_index> lineage{typeid(T)};
        using Base = typename T::BaseConfig;
        if constexpr (!std::is_same_v<Base, VTConfig>) {
            auto rest = Lineage<Base>();
            lineage.insert(lineage.end(), rest.begin(), rest.end());
        }
        return lineage;
    }

private:
    void Add(Entry entry);

    std::vector<Entry> _entries;
};

}  // namespace parlor
