/*
 * Ties the colours to their names and to JSON, and lists them for callers that go through them
 * all. The name table is the single source: the list of values is built from it, so an entry added
 * there reaches both.
 */
#include "Game/Minigames/ColumnSort/RodItemColor.h"

#include <array>

#include "Utilities/Serialization/NumberedEnumJson.h"

namespace parlor::columnsort {

namespace {

// The order matters, because RodItemColorValues hands it out as ascending with Random, at -1, in
// front.
constexpr std::array<NumberedEnumJson::Entry<RodItemColor>, 17> RodItemColorNames{{
    {RodItemColor::Random, "Random"},
    {RodItemColor::Blue, "Blue"},
    {RodItemColor::Brown, "Brown"},
    {RodItemColor::Green, "Green"},
    {RodItemColor::Orange, "Orange"},
    {RodItemColor::Pink, "Pink"},
    {RodItemColor::Purple, "Purple"},
    {RodItemColor::Red, "Red"},
    {RodItemColor::White, "White"},
    {RodItemColor::Yellow, "Yellow"},
    {RodItemColor::LightBlue, "LightBlue"},
    {RodItemColor::Bordoaux, "Bordoaux"},
    {RodItemColor::Cyan, "Cyan"},
    {RodItemColor::Maroon, "Maroon"},
    {RodItemColor::Teal, "Teal"},
    {RodItemColor::Emerald, "Emerald"},
    {RodItemColor::Crimson, "Crimson"},
}};

// Built at compile time and sized by the table, so the two cannot drift apart.
constexpr auto AllRodItemColors = [] {
    std::array<RodItemColor, RodItemColorNames.size()> values{};
    for (std::size_t i = 0; i < RodItemColorNames.size(); ++i) values[i] = RodItemColorNames[i].value;
    return values;
}();

}  // namespace

// The span points at a constant with static storage, so callers may keep it.
std::span<const RodItemColor> RodItemColorValues() { return AllRodItemColors; }

std::string_view RodItemColorName(RodItemColor value) { return NumberedEnumJson::NameOf<RodItemColor>(RodItemColorNames, value); }

void to_json(nlohmann::json& json, const RodItemColor& value) { NumberedEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, RodItemColor& value) { NumberedEnumJson::Read<RodItemColor>(json, RodItemColorNames, "RodItemColor", value); }

}  // namespace parlor::columnsort
