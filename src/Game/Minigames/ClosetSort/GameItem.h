#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace parlor::closetsort {

// The eight kinds of item.
enum class GameItem : std::int32_t {
    Item1 = 0,
    Item2 = 1,
    Item3 = 2,
    Item4 = 3,
    Item5 = 4,
    Item6 = 5,
    Item7 = 6,
    Item8 = 7,
};

// The member's name; empty for a value outside the enumeration.
std::string_view GameItemName(GameItem value);

// Written as the number; read from a number (kept as it stands) or from a member's name.
void to_json(nlohmann::json& json, const GameItem& value);
void from_json(const nlohmann::json& json, GameItem& value);

}  // namespace parlor::closetsort
