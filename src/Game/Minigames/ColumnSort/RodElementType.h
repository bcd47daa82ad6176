#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace parlor::columnsort {

// What a slot of a rod's record holds. A hidden piece shows as a closed box until it comes to the top.
enum class RodElementType : std::int32_t {
    Empty = 0,
    Item = 1,
    HiddenItem = 2,
};

// The member's name; empty for a value outside the enumeration.
std::string_view RodElementTypeName(RodElementType value);

// Written as the number; read from a number (any 32-bit value is kept as it stands) or from a
// member's name.
void to_json(nlohmann::json& json, const RodElementType& value);
void from_json(const nlohmann::json& json, RodElementType& value);

}  // namespace parlor::columnsort
