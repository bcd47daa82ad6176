/*
 * Ties the tile types to their JSON names through one table, used for naming and for reading.
 */
#include "Game/Minigames/TileSort/TileType.h"

#include <array>

#include "Utilities/Serialization/NumberedEnumJson.h"

namespace parlor::tilesort {

namespace {

// A new type needs an entry here, or the level validator refuses its tiles as unknown.
constexpr std::array<NumberedEnumJson::Entry<TileType>, 2> TileTypeNames{{
    {TileType::Stone, "Stone"},
    {TileType::Blocker, "Blocker"},
}};

}  // namespace

std::string_view TileTypeName(TileType value) { return NumberedEnumJson::NameOf<TileType>(TileTypeNames, value); }

void to_json(nlohmann::json& json, const TileType& value) { NumberedEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, TileType& value) { NumberedEnumJson::Read<TileType>(json, TileTypeNames, "TileType", value); }

}  // namespace parlor::tilesort
