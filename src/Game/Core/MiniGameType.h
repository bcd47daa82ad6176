#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

// The nine mini-games. A value's name is the folder and file-name prefix of its level files.
enum class MiniGameType : std::int32_t {
    TableSort = 0,
    ColumnSort = 1,
    ClosetSort = 2,
    TileSort = 3,
    ColumnSortExt = 4,
    LiquidSort = 5,
    ArrowsAway = 6,
    CaptureCat = 7,
    TripleMatch = 8,
};

inline constexpr int MiniGameTypeCount = 9;

// "LiquidSort"; empty for a value outside the enumeration.
std::string_view MiniGameTypeName(MiniGameType type);
std::optional<MiniGameType> MiniGameTypeFromName(std::string_view name);

// JSON text form: written snake-case ("liquid_sort", "column_sort_ext"); read from the snake-case
// texts or the value names, exactly. ColumnSortExt keeps a text of its own, so its progression
// and configs never turn into column sort's; files that wrote "column_sort" still read as
// ColumnSort. A null is refused ("Value cannot be null."); an optional field reads it as none.
void to_json(nlohmann::json& json, const MiniGameType& type);
void from_json(const nlohmann::json& json, MiniGameType& type);

}  // namespace parlor
