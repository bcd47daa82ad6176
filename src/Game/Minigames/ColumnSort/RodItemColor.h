#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace parlor::columnsort {

// A piece's or a veil's colour. Random is no colour: the level set-up fills it with a drawn one.
enum class RodItemColor : std::int32_t {
    Random = -1,
    Blue = 0,
    Brown = 1,
    Green = 2,
    Orange = 3,
    Pink = 4,
    Purple = 5,
    Red = 6,
    White = 7,
    Yellow = 8,
    LightBlue = 9,
    Bordoaux = 10,
    Cyan = 11,
    Maroon = 12,
    Teal = 13,
    Emerald = 14,
    Crimson = 15,
};

// Every value of the enumeration, Random first, in ascending order.
std::span<const RodItemColor> RodItemColorValues();

// The member's name; empty for a value outside the enumeration.
std::string_view RodItemColorName(RodItemColor value);

// Written as the number; read from a number (any 32-bit value is kept as it stands) or from a
// member's name.
void to_json(nlohmann::json& json, const RodItemColor& value);
void from_json(const nlohmann::json& json, RodItemColor& value);

}  // namespace parlor::columnsort
