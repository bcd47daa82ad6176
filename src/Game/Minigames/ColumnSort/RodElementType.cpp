#include "Game/Minigames/ColumnSort/RodElementType.h"

#include <array>

#include "Game/Minigames/ColumnSort/RodEnumJson.h"

namespace parlor::columnsort {

namespace {

constexpr std::array<RodEnumJson::Entry<RodElementType>, 3> RodElementTypeNames{{
    {RodElementType::Empty, "Empty"},
    {RodElementType::Item, "Item"},
    {RodElementType::HiddenItem, "HiddenItem"},
}};

}  // namespace

std::string_view RodElementTypeName(RodElementType value) { return RodEnumJson::NameOf<RodElementType>(RodElementTypeNames, value); }

void to_json(nlohmann::json& json, const RodElementType& value) { RodEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, RodElementType& value) { RodEnumJson::Read<RodElementType>(json, RodElementTypeNames, "RodElementType", value); }

}  // namespace parlor::columnsort
