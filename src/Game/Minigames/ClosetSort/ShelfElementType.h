#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace parlor::closetsort {

// What a cell holds. A hidden item is a closed box that opens when it lands on a Normal shelf.
enum class ShelfElementType : std::int32_t {
    Empty = 0,
    Item = 1,
    HiddenItem = 2,
};

// The member's name; empty for a value outside the enumeration.
std::string_view ShelfElementTypeName(ShelfElementType value);

// Written as the number; read from a number (kept as it stands) or from a member's name.
void to_json(nlohmann::json& json, const ShelfElementType& value);
void from_json(const nlohmann::json& json, ShelfElementType& value);

}  // namespace parlor::closetsort
