#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace parlor::tilesort {

// The icon printed on a tile. Random tiles get an icon when the level is built.
enum class TileShape : std::int32_t {
    Random = -1,
    Icon01 = 0,
    Icon02 = 1,
    Icon03 = 2,
    Icon04 = 3,
    Icon05 = 4,
    Icon06 = 5,
    Icon07 = 6,
    Icon08 = 7,
    Icon09 = 8,
    Icon10 = 9,
    Icon11 = 10,
    Icon12 = 11,
    Icon13 = 12,
    Icon14 = 13,
    Icon15 = 14,
    Icon16 = 15,
    Icon17 = 16,
    Icon18 = 17,
    Icon19 = 18,
    Icon20 = 19,
    Icon21 = 20,
    Icon22 = 21,
    Icon23 = 22,
    Icon24 = 23,
    Icon25 = 24,
    Icon26 = 25,
    Icon27 = 26,
    Icon28 = 27,
    Icon29 = 28,
    Icon30 = 29,
    Icon31 = 30,
    Icon32 = 31,
    Icon33 = 32,
    Icon34 = 33,
    Icon35 = 34,
    Icon36 = 35,
    Icon37 = 36,
    Icon38 = 37,
    Icon39 = 38,
    Icon40 = 39,
    Icon41 = 40,
    Icon42 = 41,
    Icon43 = 42,
    Icon44 = 43,
    Icon45 = 44,
    Icon46 = 45,
    Icon47 = 46,
    Icon48 = 47,
};

// Icon01 ... Icon48.
inline constexpr int TileIconCount = 48;

// "Icon07", "Random"; the number itself for a value outside the enumeration.
std::string TileShapeName(TileShape shape);

// Written as the number; read from a number (kept as it stands) or from a member's name.
void to_json(nlohmann::json& json, const TileShape& value);
void from_json(const nlohmann::json& json, TileShape& value);

}  // namespace parlor::tilesort
