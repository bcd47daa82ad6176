#include "Game/Minigames/ClosetSort/ShelfElementType.h"

#include <array>

#include "Game/Minigames/ColumnSort/RodEnumJson.h"

namespace parlor::closetsort {

namespace {

using columnsort::RodEnumJson;

constexpr std::array<RodEnumJson::Entry<ShelfElementType>, 3> ShelfElementTypeNames{{
    {ShelfElementType::Empty, "Empty"},
    {ShelfElementType::Item, "Item"},
    {ShelfElementType::HiddenItem, "HiddenItem"},
}};

}  // namespace

std::string_view ShelfElementTypeName(ShelfElementType value) { return RodEnumJson::NameOf<ShelfElementType>(ShelfElementTypeNames, value); }

void to_json(nlohmann::json& json, const ShelfElementType& value) { RodEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, ShelfElementType& value) { RodEnumJson::Read<ShelfElementType>(json, ShelfElementTypeNames, "ShelfElementType", value); }

}  // namespace parlor::closetsort
