/*
 * Gives the cell kinds their names and their JSON form, with one table behind both the name lookup
 * and the reader so that the two agree.
 */
#include "Game/Minigames/ClosetSort/ShelfElementType.h"

#include <array>

#include "Utilities/Serialization/NumberedEnumJson.h"

namespace parlor::closetsort {

namespace {

// Records may spell a kind by name, so changing a string here changes which records can be read.
constexpr std::array<NumberedEnumJson::Entry<ShelfElementType>, 3> ShelfElementTypeNames{{
    {ShelfElementType::Empty, "Empty"},
    {ShelfElementType::Item, "Item"},
    {ShelfElementType::HiddenItem, "HiddenItem"},
}};

}  // namespace

std::string_view ShelfElementTypeName(ShelfElementType value) { return NumberedEnumJson::NameOf<ShelfElementType>(ShelfElementTypeNames, value); }

void to_json(nlohmann::json& json, const ShelfElementType& value) { NumberedEnumJson::Write(json, value); }

void from_json(const nlohmann::json& json, ShelfElementType& value) { NumberedEnumJson::Read<ShelfElementType>(json, ShelfElementTypeNames, "ShelfElementType", value); }

}  // namespace parlor::closetsort
