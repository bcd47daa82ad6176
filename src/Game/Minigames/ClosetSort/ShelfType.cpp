#include "Game/Minigames/ClosetSort/ShelfType.h"

#include <array>

#include "Game/Minigames/ColumnSort/RodEnumJson.h"

namespace parlor::closetsort {

namespace {

using columnsort::RodEnumJson;

constexpr std::array<RodEnumJson::Entry<ShelfType>, 3> ShelfTypeNames{{
    {ShelfType::Normal, "Normal"},
    {ShelfType::Hidden, "Hidden"},
    {ShelfType::Locked, "Locked"},
}};

}  // namespace

std::string_view ShelfTypeName(ShelfType value) { return RodEnumJson::NameOf<ShelfType>(ShelfTypeNames, value); }

void to_json(nlohmann::json& json, const ShelfType& value) { RodEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, ShelfType& value) { RodEnumJson::Read<ShelfType>(json, ShelfTypeNames, "ShelfType", value); }

}  // namespace parlor::closetsort
