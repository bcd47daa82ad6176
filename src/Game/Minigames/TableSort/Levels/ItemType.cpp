#include "Game/Minigames/TableSort/Levels/ItemType.h"

#include <array>

#include "Game/Minigames/ColumnSort/RodEnumJson.h"

namespace parlor::tablesort {

namespace {

using columnsort::RodEnumJson;

constexpr std::array<RodEnumJson::Entry<ItemType>, 1> ItemTypeNames{{
    {ItemType::Cupcake, "Cupcake"},
}};

}  // namespace

std::string_view ItemTypeName(ItemType value) { return RodEnumJson::NameOf<ItemType>(ItemTypeNames, value); }

void to_json(nlohmann::json& json, const ItemType& value) { RodEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, ItemType& value) { RodEnumJson::Read<ItemType>(json, ItemTypeNames, "ItemType", value); }

}  // namespace parlor::tablesort
