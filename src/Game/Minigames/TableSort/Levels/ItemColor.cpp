/*
 * Gives muffin colours their names and their JSON form; the names also appear in the level
 * reports.
 */
#include "Game/Minigames/TableSort/Levels/ItemColor.h"

#include <array>

#include "Utilities/Serialization/NumberedEnumJson.h"

namespace parlor::tablesort {

namespace {

// The level validator treats a colour without a name as unknown, so a member left out here would
// have its levels refused. Missing has a row and therefore passes.
constexpr std::array<NumberedEnumJson::Entry<ItemColor>, 8> ItemColorNames{{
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

std::string_view ItemColorName(ItemColor value) { return NumberedEnumJson::NameOf<ItemColor>(ItemColorNames, value); }

void to_json(nlohmann::json& json, const ItemColor& value) { NumberedEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, ItemColor& value) { NumberedEnumJson::Read<ItemColor>(json, ItemColorNames, "ItemColor", value); }

}  // namespace parlor::tablesort
