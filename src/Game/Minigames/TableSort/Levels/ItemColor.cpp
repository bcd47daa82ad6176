#include "Game/Minigames/TableSort/Levels/ItemColor.h"

#include <array>

#include "Game/Minigames/ColumnSort/RodEnumJson.h"

namespace parlor::tablesort {

namespace {

using columnsort::RodEnumJson;

constexpr std::array<RodEnumJson::Entry<ItemColor>, 8> ItemColorNames{{
    {ItemColor::Orange, "Orange"},
    {ItemColor::Brown, "Brown"},
    {ItemColor::Green, "Green"},
    {ItemColor::Blue, "Blue"},
    {ItemColor::Purple, "Purple"},
    {ItemColor::Red, "Red"},
    {ItemColor::Missing, "Missing"},
    {ItemColor::Yellow, "Yellow"},
}};

}  // namespace

std::string_view ItemColorName(ItemColor value) { return RodEnumJson::NameOf<ItemColor>(ItemColorNames, value); }

void to_json(nlohmann::json& json, const ItemColor& value) { RodEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, ItemColor& value) { RodEnumJson::Read<ItemColor>(json, ItemColorNames, "ItemColor", value); }

}  // namespace parlor::tablesort
