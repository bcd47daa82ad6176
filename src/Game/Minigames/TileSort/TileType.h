#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace parlor::tilesort {

// A Stone must leave the board to win; a Blocker plays like a Stone but the win ignores it.
enum class TileType : std::int32_t {
    Stone = 0,
    Blocker = 1,
};

// The member's name; empty for a value outside the enumeration.
std::string_view TileTypeName(TileType value);

// Written as the number; read from a number (kept as it stands) or from a member's name.
void to_json(nlohmann::json& json, const TileType& value);
void from_json(const nlohmann::json& json, TileType& value);

}  // namespace parlor::tilesort
