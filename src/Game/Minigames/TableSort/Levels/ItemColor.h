#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace parlor::tablesort {

// The colour of a table-sort muffin.
enum class ItemColor : std::int32_t {
    Orange = 0,
    Brown = 1,
    Green = 2,
    Blue = 3,
    Purple = 4,
    Red = 5,
    Missing = 6,
    Yellow = 7,
};

// The member's name; empty for a value outside the enumeration.
std::string_view ItemColorName(ItemColor value);

// Written as the number; read from a number (kept as it stands) or from a member's name.
void to_json(nlohmann::json& json, const ItemColor& value);
void from_json(const nlohmann::json& json, ItemColor& value);

}  // namespace parlor::tablesort
