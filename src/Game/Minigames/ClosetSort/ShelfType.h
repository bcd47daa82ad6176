#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace parlor::closetsort {

// The kind of a shelf. Only a Normal shelf is played on; Hidden and Locked shelves hold what falls from them.
enum class ShelfType : std::int32_t {
    Normal = 0,
    Hidden = 1,
    Locked = 2,
};

// The member's name; empty for a value outside the enumeration.
std::string_view ShelfTypeName(ShelfType value);

// Written as the number; read from a number (kept as it stands) or from a member's name.
void to_json(nlohmann::json& json, const ShelfType& value);
void from_json(const nlohmann::json& json, ShelfType& value);

}  // namespace parlor::closetsort
