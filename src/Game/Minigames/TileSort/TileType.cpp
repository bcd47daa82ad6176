#include "Game/Minigames/TileSort/TileType.h"

#include <array>

#include "Game/Minigames/ColumnSort/RodEnumJson.h"

namespace parlor::tilesort {

namespace {

using columnsort::RodEnumJson;

constexpr std::array<RodEnumJson::Entry<TileType>, 2> TileTypeNames{{
    {TileType::Stone, "Stone"},
    {TileType::Blocker, "Blocker"},
}};

}  // namespace

std::string_view TileTypeName(TileType value) { return RodEnumJson::NameOf<TileType>(TileTypeNames, value); }

void to_json(nlohmann::json& json, const TileType& value) { RodEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, TileType& value) { RodEnumJson::Read<TileType>(json, TileTypeNames, "TileType", value); }

}  // namespace parlor::tilesort
