#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace parlor::tablesort {

// The kind of a table-sort muffin.
enum class ItemType : std::int32_t {
    Cupcake = 0,
};

// The member's name; empty for a value outside the enumeration.
std::string_view ItemTypeName(ItemType value);

// Written as the number; read from a number (kept as it stands) or from a member's name.
void to_json(nlohmann::json& json, const ItemType& value);
void from_json(const nlohmann::json& json, ItemType& value);

}  // namespace parlor::tablesort
