#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace parlor::columnsort {

// The kind of a piece; there is only one so far.
enum class RodItem : std::int32_t {
    Donut = 0,
};

// The member's name; empty for a value outside the enumeration.
std::string_view RodItemName(RodItem value);

// Written as the number; read from a number (any 32-bit value is kept as it stands) or from a
// member's name.
void to_json(nlohmann::json& json, const RodItem& value);
void from_json(const nlohmann::json& json, RodItem& value);

}  // namespace parlor::columnsort
