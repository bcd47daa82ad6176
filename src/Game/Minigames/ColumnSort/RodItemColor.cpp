#include "Game/Minigames/ColumnSort/RodItemColor.h"

#include <array>

#include "Game/Minigames/ColumnSort/RodEnumJson.h"

namespace parlor::columnsort {

namespace {

constexpr std::array<RodEnumJson::Entry<RodItemColor>, 17> RodItemColorNames{{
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

constexpr auto AllRodItemColors = [] {
    std::array<RodItemColor, RodItemColorNames.size()> values{};
    for (std::size_t i = 0; i < RodItemColorNames.size(); ++i) values[i] = RodItemColorNames[i].value;
    return values;
}();

}  // namespace

std::span<const RodItemColor> RodItemColorValues() { return AllRodItemColors; }

std::string_view RodItemColorName(RodItemColor value) { return RodEnumJson::NameOf<RodItemColor>(RodItemColorNames, value); }

void to_json(nlohmann::json& json, const RodItemColor& value) { RodEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, RodItemColor& value) { RodEnumJson::Read<RodItemColor>(json, RodItemColorNames, "RodItemColor", value); }

}  // namespace parlor::columnsort
