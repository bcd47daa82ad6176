#pragma once

// Heavy: includes nlohmann/json.hpp. Include it from .cpp files only.

#include <type_traits>

#include <nlohmann/json.hpp>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

// Reads a config asset's JSON into its fields: those of every class from the first one below
// VTConfig down to T, each through its own Fields list.
class VTConfigJson {
public:
    template <class T>
    static void Read(T& config, const nlohmann::json& asset) {
        static_assert(std::is_base_of_v<VTConfig, T>);
        using Base = typename T::BaseConfig;
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "BaseConfig must name the base class");
        if constexpr (!std::is_same_v<Base, VTConfig>) Read<Base>(static_cast<Base&>(config), asset);
        FieldJson::ReadFields(asset, config);
    }
};

}  // namespace parlor
