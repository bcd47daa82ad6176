/*
 * Gives muffin types their names and their JSON form.
 */
#include "Game/Minigames/TableSort/Levels/ItemType.h"

#include <array>

#include "Utilities/Serialization/NumberedEnumJson.h"

namespace parlor::tablesort {

namespace {

// A type without a row has an empty name, and the level validator refuses it, so a new member must
// be added here too.
constexpr std::array<NumberedEnumJson::Entry<ItemType>, 1> ItemTypeNames{{
    {ItemType::Cupcake, "Cupcake"},
}};

}  // namespace

std::string_view ItemTypeName(ItemType value) { return NumberedEnumJson::NameOf<ItemType>(ItemTypeNames, value); }

void to_json(nlohmann::json& json, const ItemType& value) { NumberedEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, ItemType& value) { NumberedEnumJson::Read<ItemType>(json, ItemTypeNames, "ItemType", value); }

}  // namespace parlor::tablesort
