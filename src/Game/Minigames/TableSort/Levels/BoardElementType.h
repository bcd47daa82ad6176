#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace parlor::tablesort {

// What a cell of the table-sort board is: a muffin, a wall, a dispenser, a mystery box or a free floor cell.
enum class BoardElementType : std::int32_t {
    Item = 0,
    Ground = 1,
    Spawner = 2,
    HiddenItem = 3,
    Empty = 4,
};

// The member's name; empty for a value outside the enumeration.
std::string_view BoardElementTypeName(BoardElementType value);

// Written as the number; read from a number (kept as it stands) or from a member's name.
void to_json(nlohmann::json& json, const BoardElementType& value);
void from_json(const nlohmann::json& json, BoardElementType& value);

}  // namespace parlor::tablesort
